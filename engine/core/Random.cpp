/*
 * Scales raw 32-bit draws to a range by plain arithmetic, and holds the replaceable source that
 * the rest of the engine draws from.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {

RandomSource* g_source = nullptr;

} // namespace

int RandomSource::integer(int low, int high)
{
    // Counted in 64 bits because the full int range has 2^32 values. For 1 to 6 the count is 6,
    // and a raw draw of 2^31 gives 6 * 2^31 >> 32 = 3, so the result is 4.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>((m_bits() * count) >> 32));
}

float RandomSource::real(float low, float high)
{
    const double share = static_cast<double>(m_bits()) / 4294967296.0;
    const auto value = static_cast<float>(low + (double{high} - low) * share);
    // Rounding to single precision can land on the upper bound.
    return value < high ? value : std::nextafter(high, low);
}

void setRandomSource(RandomSource* source)
{
    g_source = source;
}

RandomSource& randomSource()
{
    static RandomSource fromSystem(std::random_device{}());
    return g_source ? *g_source : fromSystem;
}

} // namespace engine
