/*
 * Maps between design and screen coordinates with one scale for both axes and the design area
 * centred on the screen. setDesignSize picks the scale, and both conversions derive from it and
 * the two sizes.
 */
#include "engine/scene/View.h"

#include <cmath>

namespace engine {

View::View(std::string name, Size screen) : m_name(std::move(name)), m_screen(screen), m_design(screen) {}

void View::setDesignSize(Size design, Fit fit)
{
    // In double precision and multiplied first, so that an exact fit is not rounded up by one.
    const auto roundedUp = [](double fixedSide, double screenSide, double fixedScreenSide) {
        // On a 1125 × 2436 screen, a fixed height of 1000 gives 461.8 and so a width of 462, which
        // leaves no uncovered strip at the sides.
        return static_cast<float>(std::ceil(fixedSide * screenSide / fixedScreenSide));
    };
    const float byWidth = m_screen.width / design.width;
    const float byHeight = m_screen.height / design.height;
    m_design = design;
    switch (fit) {
    case Fit::NoBorder:
        m_scale = std::max(byWidth, byHeight);
        break;
    case Fit::FixedHeight:
        m_scale = byHeight;
        m_design.width = roundedUp(design.height, m_screen.width, m_screen.height);
        break;
    case Fit::FixedWidth:
        m_scale = byWidth;
        m_design.height = roundedUp(design.width, m_screen.height, m_screen.width);
        break;
    }
}

Transform View::designToScreen() const
{
    // The origin is where the design's lower left corner lands. A 640 × 960 design with NoBorder
    // on 1080 × 1920 has scale 2 and origin (-100, 1920), so 100 pixels are cropped on either
    // side.
    return {{m_scale, 0},
            {0, -m_scale},
            {(m_screen.width - m_design.width * m_scale) / 2, (m_screen.height + m_design.height * m_scale) / 2}};
}

Vec2 View::screenToDesign(Vec2 point) const
{
    const Vec2 origin = designToScreen().origin;
    return {(point.x - origin.x) / m_scale, (origin.y - point.y) / m_scale};
}

} // namespace engine
