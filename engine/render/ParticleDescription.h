#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <filesystem>

namespace engine {

/// How an effect's particles are born, move and look. It is read from an XML property list whose keys
/// are the names of these members. A "spread" is the most that chance adds or takes away. Points are
/// arrays of two numbers and colours arrays of four. Times are seconds and lengths design units. Particles
/// add their light to what lies behind them.
struct ParticleDescription {
    enum class Shape { Glow, Spark, Disc }; ///< written "glow", "spark", "disc"

    Shape shape = Shape::Glow;

    float burst = 0; ///< born at once at the start
    float rate = 0;  ///< born each second until the effect is stopped; 0 for a one-shot
    float life = 1;
    float lifeSpread = 0;

    Vec2 offset;               ///< of the birthplace from the emitter
    Vec2 area;                 ///< spread of the birthplace
    float radius = 0;          ///< born this far out along their direction
    float directionSpread = 0; ///< degrees either side of straight up
    float speed = 0;           ///< below 0 they fly inward
    float speedSpread = 0;
    Vec2 gravity;
    float drag = 0; ///< share of the speed lost per second

    float startSize = 0;
    float endSize = 0;
    float sizeSpread = 0; ///< as a share of the size
    float spinSpread = 0; ///< degrees per second; also turns each particle at random when it is born

    ColorF startColor{1, 1, 1, 1};
    ColorF endColor{1, 1, 1, 1};
    ColorF startColorSpread;
    ColorF endColorSpread;
    float fadeIn = 0; ///< shares of the life; they come on top of the colours' alpha, which screens set
    float fadeOut = 0;

    /// A file that cannot be read gives an effect without particles.
    static ParticleDescription load(const std::filesystem::path& file);

    std::size_t mostAlive() const;
    /// Where the shape lies in the texture of paintParticleShapes.
    Rect shapeCell() const;
};

/// All shapes in one texture, so that neighbouring effects draw in one call.
Texture paintParticleShapes();

} // namespace engine
