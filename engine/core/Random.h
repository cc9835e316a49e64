#pragma once

#include <cstdint>
#include <random>
#include <type_traits>

namespace engine {

/// Uniform draws that are the same for a seed on every platform. Tests override them to script a roll.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed) : m_bits(seed) {}
    virtual ~RandomSource() = default;

    /// From `low` to `high`, both included.
    virtual int integer(int low, int high);
    /// From `low` up to, and never reaching, `high`.
    virtual float real(float low, float high);

private:
    std::mt19937 m_bits;
};

/// The source behind random(): the given one, or one seeded by the system when that is null.
void setRandomSource(RandomSource* source);
RandomSource& randomSource();

/// random<int> includes both bounds; random<float> never reaches the upper one.
template <class T>
T random(std::type_identity_t<T> low, std::type_identity_t<T> high)
{
    if constexpr (std::is_same_v<T, int>)
        return randomSource().integer(low, high);
    else
        return randomSource().real(low, high);
}

} // namespace engine
