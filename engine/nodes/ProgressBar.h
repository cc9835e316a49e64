#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

/// A picture that is shown from its left edge up to a percentage of its width.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    void setPercent(float percent) { m_percent = std::clamp(percent, 0.0f, 100.0f); }

private:
    void draw(DrawList& list, const Transform& toPixels) const override;

    float m_percent = 100;
};

/// For a ProgressBar; on another node it only takes its time.
Action progress(float seconds, float fromPercent, float toPercent);

} // namespace engine
