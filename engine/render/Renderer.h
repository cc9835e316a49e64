#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

class DrawList;
struct Texture;

/// Turns draw lists into pixels. This class is the renderer of a game without a picture.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// The size in pixels at which a screen of this shape is shown.
    virtual Size pictureSize(Size screen) const { return screen; }
    /// Loads the pixels ahead of their first use.
    virtual void prepare(Texture& /*texture*/) {}
    virtual void draw(const DrawList& /*list*/) {}
    virtual void present() {}
    virtual bool savePng(const DrawList& /*list*/, const std::string& /*path*/) { return false; }
};

} // namespace engine
