#include "engine/nodes/ScrollView.h"

#include <cmath>

namespace engine {
namespace {

constexpr float PULL_PAST_END = 0.4f; // share of the finger's way that the content follows there
constexpr float SPEED_MEMORY = 0.6f;  // evens out a finger that reports less often than we step
// Per second.
constexpr float GLIDE_FRICTION = 2.5f;
constexpr float FRICTION_PAST_END = 25;
constexpr float SPRING = 12;
constexpr float SLOWEST_GLIDE = 10;
constexpr float SLOWEST_FLICK = 150; // the tremor of a tap sets nothing gliding

} // namespace

ScrollView::ScrollView(Size view, Layer* content) : m_content(content)
{
    setSize(view);
    add(content);
}

void ScrollView::setOffset(float offset)
{
    if (offset == m_content->y())
        return;
    m_content->setY(offset);
    if (m_delegate)
        m_delegate->scrolled(*this);
}

void ScrollView::entered()
{
    listenToTouches();
}

void ScrollView::touchesBegan(Touches touches)
{
    const Vec2 corner = toScene().origin;
    for (const Touch& touch : touches) {
        if (!m_finger && isShown() && Rect{corner.x, corner.y, width(), height()}.contains(touch.location)) {
            m_finger = touch;
            m_speed = 0;
            m_offsetAtLastStep = offset();
        }
    }
}

void ScrollView::touchesMoved(Touches touches)
{
    for (const Touch& touch : touches) {
        if (!m_finger || touch.id != m_finger->id)
            continue;
        // Measured as the finger's own way, so that the result is the same in one event or in many.
        const float end = inRange(offset());
        const float pulled = end + (offset() - end) / PULL_PAST_END + touch.location.y - m_finger->location.y;
        setOffset(inRange(pulled) + (pulled - inRange(pulled)) * PULL_PAST_END);
        m_finger = touch;
    }
}

void ScrollView::touchesEnded(Touches touches)
{
    if (!m_finger || std::ranges::count(touches, m_finger->id, &Touch::id) == 0)
        return;
    m_finger.reset();
    if (std::abs(m_speed) < SLOWEST_FLICK)
        m_speed = 0;
}

void ScrollView::animate(float seconds)
{
    if (m_finger) {
        m_speed = std::lerp((offset() - m_offsetAtLastStep) / seconds, m_speed, SPEED_MEMORY);
        m_offsetAtLastStep = offset();
        return;
    }
    const float glided = offset() + m_speed * seconds;
    const float end = inRange(glided);
    m_speed *= std::exp(-(glided == end ? GLIDE_FRICTION : FRICTION_PAST_END) * seconds);
    if (std::abs(m_speed) < SLOWEST_GLIDE)
        m_speed = 0;
    const float past = (glided - end) * std::exp(-SPRING * seconds);
    setOffset(std::abs(past) < 0.25f ? end : end + past);
}

float ScrollView::inRange(float offset) const
{
    return std::clamp(offset, std::min(0.0f, height() - m_content->height()), 0.0f);
}

} // namespace engine
