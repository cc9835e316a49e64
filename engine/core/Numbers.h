#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace engine {

/// Truncates toward zero, stops at the ends of int and gives 0 for NaN, where a plain cast is undefined.
inline int toInt(double value)
{
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

constexpr int saturatingAdd(int a, int b)
{
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT_MIN, INT_MAX));
}

} // namespace engine
