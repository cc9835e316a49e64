#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A picture to draw from: a PNG file, or a white mask that is painted in memory. Its pixels are the
/// renderer's business, so a game without one never decodes any.
struct Texture {
    /// Pictures up to this many pixels also exist at half their size, because smoothing alone looks
    /// ragged below that. The larger ones are never shown that small.
    static constexpr float HALVED_UP_TO = 400 * 1000;

    Size size; ///< 0 × 0 when the file is missing or no PNG
    std::string file;
    std::vector<std::uint8_t> mask;
    int changedFromRow = 0; ///< rows of the mask that the renderer has not seen yet
    int changedToRow = 0;
    std::shared_ptr<void> rendererData;

    bool hasHalf() const { return !file.empty() && size.width * size.height <= HALVED_UP_TO; }
};

} // namespace engine
