#pragma once

namespace engine {

/// Turns wall time into a steady number of fixed steps, whatever the display's rate. Times are seconds.
class FrameClock {
public:
    FrameClock(double interval, double now) : m_interval(interval), m_nextStep(now) {}

    /// The steps to run now. A late frame catches up by a few; the rest of a long gap is dropped.
    int takeDueSteps(double now);
    double timeToNextStep(double now) const;
    /// Forgets the time that has passed, as after a stay in the background.
    void restart(double now) { m_nextStep = now; }

private:
    double m_interval;
    double m_nextStep;
};

} // namespace engine
