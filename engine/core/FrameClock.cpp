#include "engine/core/FrameClock.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int MOST_STEPS_AT_ONCE = 4;
// A step may run this early, so that the jitter of a 60 Hz display does not turn 1, 1 into 0, 2.
constexpr double EARLY = 0.002;

} // namespace

int FrameClock::takeDueSteps(double now)
{
    int steps = 0;
    for (; m_nextStep <= now + EARLY && steps < MOST_STEPS_AT_ONCE; ++steps)
        m_nextStep += m_interval;
    if (m_nextStep <= now)
        m_nextStep = now + m_interval;
    return steps;
}

double FrameClock::timeToNextStep(double now) const
{
    return std::max(0.0, m_nextStep - now);
}

} // namespace engine
