#pragma once

#include "engine/core/Geometry.h"

#include <span>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    int id = 0; ///< 0 or more, and the same from a finger's landing to its lift
    Vec2 location;
};

using Touches = std::span<const Touch>;

} // namespace engine
