#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

/// Bits per pixel that the application asks of the drawing surface.
struct ViewAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

enum class Fit {
    NoBorder,    ///< the design area fills the screen and what overflows is cropped
    FixedHeight, ///< the design width follows the screen's shape, rounded up
    FixedWidth,  ///< the design height follows the screen's shape, rounded up
};

/// The screen as the game sees it, and how the design area lies on it. Screen points count down from
/// the top left; design points count up from the lower left.
class View {
public:
    explicit View(std::string name, Size screen = {1080, 1920});

    const std::string& name() const { return m_name; }
    Size screenSize() const { return m_screen; }
    Size designSize() const { return m_design; }
    void setDesignSize(Size design, Fit fit);

    Transform designToScreen() const;
    Vec2 screenToDesign(Vec2 point) const;

private:
    std::string m_name;
    Size m_screen;
    Size m_design;
    float m_scale = 1;
};

} // namespace engine
