#pragma once

#include "engine/render/ParticleDescription.h"
#include "engine/scene/Node.h"

namespace engine {

/// An emitter. Its particles live in its parent's space, so they trail behind it when it moves. Its
/// scale applies to them; its colour and opacity do not, since they have colours of their own.
class ParticleEffect : public Node {
public:
    explicit ParticleEffect(std::string_view path);

    /// Colours hold for the particles born afterwards.
    ColorF startColor() const { return m_description.startColor; }
    ColorF endColor() const { return m_description.endColor; }
    void setStartColor(ColorF color) { m_description.startColor = color; }
    void setEndColor(ColorF color) { m_description.endColor = color; }
    void setColorVariance(ColorF start, ColorF end);
    ColorF startColorVariance() const { return m_description.startColorSpread; }
    ColorF endColorVariance() const { return m_description.endColorSpread; }

    /// No more are born; those alive play out.
    void stop();
    /// Leaves its parent once it is stopped, or is a one-shot, and its last particle has died.
    void removeWhenFinished() { m_removeWhenFinished = true; }
    std::size_t particleCount() const { return m_particles.size(); }

private:
    struct Particle {
        Vec2 birthplace; ///< where the emitter stood
        Vec2 offset;
        Vec2 velocity;
        ColorF startColor;
        ColorF endColor;
        float age; ///< share of its life
        float ageing;
        float size;
        float angle;
        float spin;
    };

    void animate(float seconds) override;
    void draw(DrawList& list, const Transform& toPixels) const override;
    void bear(Vec2 birthplace);

    ParticleDescription m_description;
    std::vector<Particle> m_particles;
    Vec2 m_lastPosition;
    float m_due = 0;
    bool m_begun = false;
    bool m_awaitsStop = false;
    bool m_removeWhenFinished = false;
};

} // namespace engine
