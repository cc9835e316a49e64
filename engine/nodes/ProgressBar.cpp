/*
 * Maps a percentage to the share of the picture's width that Sprite::drawLeftPart shows, and
 * animates it over time between two given ends.
 */
#include "engine/nodes/ProgressBar.h"

#include <cmath>

namespace engine {

void ProgressBar::draw(DrawList& list, const Transform& toPixels) const
{
    drawLeftPart(list, toPixels, m_percent / 100);
}

Action progress(float seconds, float fromPercent, float toPercent)
{
    return Action::timed(seconds, nullptr, [=](Node& node, const Action::State&, float share) {
        if (auto* bar = dynamic_cast<ProgressBar*>(&node))
            bar->setPercent(std::lerp(fromPercent, toPercent, share));
    });
}

} // namespace engine
