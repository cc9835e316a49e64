/*
 * Simulates and draws a cloud of short-lived particles from a description. Each call to animate
 * ages and moves the living, drops the dead, then bears new ones, whose random traits are fixed at
 * birth. Age runs from 0 to 1 whatever the lifetime, and draw derives colour, size and fading from
 * it. Births and the effect's position share the parent's coordinates, so particles stay behind
 * when the effect moves.
 */
#include "engine/nodes/ParticleEffect.h"

#include "engine/Runtime.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;
constexpr float UP = 90; // degrees, anticlockwise from the x axis

/// Up to `most` either way. Particles have a generator of their own, so that the effects option never
/// changes the game's draws.
float spread(float most)
{
    static std::uint32_t state = 1;
    // Unsigned overflow wraps, which the generator relies on. The top 24 bits divided by 2^23 give
    // 0 up to just under 2, so the result runs from -most to just under +most.
    state = state * 1664525u + 1013904223u;
    return most * (static_cast<float>(state >> 8) / (1 << 23) - 1);
}

ColorF varied(ColorF color, ColorF most)
{
    const auto channel = [](float value, float by) { return std::clamp(value + spread(by), 0.0f, 1.0f); };
    return {channel(color.r, most.r), channel(color.g, most.g), channel(color.b, most.b), channel(color.a, most.a)};
}

float between(float from, float to, float share)
{
    return from + (to - from) * share;
}

/// Of channels that `varied` has clamped, so the conversion is defined.
std::uint8_t byteOf(float channel)
{
    return static_cast<std::uint8_t>(channel * 255);
}

} // namespace

ParticleEffect::ParticleEffect(std::string_view path) : m_description(resources().particles(path))
{
    // The reserved capacity is also the limit on living particles: animate bears none beyond it,
    // so the vector does not grow.
    m_particles.reserve(m_description.mostAlive());
    // A missing description may stand for an endless effect, whose owner counts on its staying.
    m_awaitsStop = m_description.rate > 0 || m_description.burst <= 0;
}

void ParticleEffect::setColorVariance(ColorF start, ColorF end)
{
    // Affects only particles born from now on, as the living keep the colours they drew at birth.
    m_description.startColorSpread = start;
    m_description.endColorSpread = end;
}

void ParticleEffect::stop()
{
    // Living particles finish their course, and a burst that has not begun still comes out on the
    // first animate.
    m_description.rate = 0;
    m_awaitsStop = false;
}

void ParticleEffect::animate(float seconds)
{
    const Vec2 pull = m_description.gravity * seconds;
    // Stops at 0 so that strong drag over a long step halts a particle instead of reversing it:
    // drag 4 over 0.5 s would give -1.
    const float kept = std::max(0.0f, 1 - m_description.drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += particle.ageing * seconds;
        particle.velocity = particle.velocity * kept + pull;
        particle.offset = particle.offset + particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Removing the dead before the births makes room for new particles under the limit.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= 1; });

    // Done here and not in the constructor, because the owner places the effect after making it;
    // otherwise the first births would be strewn from the old position.
    if (!m_begun) {
        m_begun = true;
        m_lastPosition = position();
        m_due = m_description.burst;
    }
    // Births are spread along the way just travelled, or a fast trail would come in clumps.
    m_due += m_description.rate * seconds;
    const float due = m_due;
    // With 2.5 due, the two births lie 1.5 / 2.5 = 0.6 and 0.5 / 2.5 = 0.2 of the way back to the
    // last position, and 0.5 is carried over.
    for (; m_due >= 1 && m_particles.size() < m_particles.capacity(); m_due -= 1)
        bear(position() + (m_lastPosition - position()) * ((m_due - 1) / due));
    // Keeps only the fraction, so births refused for lack of room are lost and do not pile up into
    // a later burst.
    m_due = std::fmod(m_due, 1.0f);
    m_lastPosition = position();

    // An effect with a rate waits for stop before it may go, since it can be empty for a moment
    // between births. A pure burst goes once its last particle has died.
    if (m_removeWhenFinished && !m_awaitsStop && m_particles.empty())
        removeFromParent();
}

void ParticleEffect::bear(Vec2 birthplace)
{
    const ParticleDescription& kind = m_description;
    const float angle = (UP + spread(kind.directionSpread)) * RADIANS_PER_DEGREE;
    const Vec2 heading{std::cos(angle), std::sin(angle)};
    // The starting offset and the velocity share one heading, so with a radius and a positive
    // speed particles fly outward from a ring. The floor of 0.01 s on the lifetime keeps the
    // division defined. The starting angle is random only for kinds that spin; the others stay at
    // exactly 0, which lets draw skip the rotation.
    m_particles.push_back({
        .birthplace = birthplace,
        .offset = kind.offset + Vec2{spread(kind.area.x), spread(kind.area.y)} + heading * kind.radius,
        .velocity = heading * (kind.speed + spread(kind.speedSpread)),
        .startColor = varied(kind.startColor, kind.startColorSpread),
        .endColor = varied(kind.endColor, kind.endColorSpread),
        .age = 0,
        .ageing = 1 / std::max(0.01f, kind.life + spread(kind.lifeSpread)),
        .size = 1 + spread(kind.sizeSpread),
        .angle = kind.spinSpread > 0 ? spread(std::numbers::pi_v<float>) : 0,
        .spin = spread(kind.spinSpread) * RADIANS_PER_DEGREE,
    });
}

void ParticleEffect::draw(DrawList& list, const Transform& toPixels) const
{
    // The placement below divides by both scales.
    if (scaleX() == 0 || scaleY() == 0)
        return;
    const ParticleDescription& kind = m_description;
    Texture& shapes = resources().particleShapes();
    const Rect cell = kind.shapeCell();

    for (const Particle& particle : m_particles) {
        const float age = particle.age;
        const ColorF& from = particle.startColor;
        const ColorF& to = particle.endColor;
        // The smaller fade wins where the two overlap. With fadeIn 0.2, age 0.1 gives 0.5. A fade
        // length of 0 is never divided by, because living particles have ages from 0 to below 1.
        const float fade = std::min(age < kind.fadeIn ? age / kind.fadeIn : 1.0f,
                                    1 - age < kind.fadeOut ? (1 - age) / kind.fadeOut : 1.0f);
        const Color color{byteOf(between(from.r, to.r, age)), byteOf(between(from.g, to.g, age)),
                          byteOf(between(from.b, to.b, age))};

        // Undoes the effect's own position and scale, which toPixels applies again, so the
        // birthplace stays fixed. Born at x 10 with the effect now at 30 and scale 2, it lies at
        // -20 / 2 = -10 in local units.
        const Vec2 behind = particle.birthplace - position();
        Transform placed;
        placed.origin = particle.offset + Vec2{behind.x / scaleX(), behind.y / scaleY()};
        if (particle.angle != 0) {
            placed.xAxis = {std::cos(particle.angle), std::sin(particle.angle)};
            // The x axis turned by a quarter, which keeps the cell square.
            placed.yAxis = {-placed.xAxis.y, placed.xAxis.x};
        }
        const float size = between(kind.startSize, kind.endSize, age) * particle.size;
        // The cell is centred on the particle, so it grows and turns about its middle.
        list.addCell(toPixels * placed, {-size / 2, -size / 2, size, size},
                     {color, byteOf(between(from.a, to.a, age) * fade), Blend::Additive}, shapes, cell);
    }
}

} // namespace engine
