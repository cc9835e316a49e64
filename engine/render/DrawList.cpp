/*
 * Collects a frame's quads as vertices and groups them into batches. A frame starts with begin,
 * which empties both lists and opens the clip to the whole area. Both add methods then end in
 * addQuad, which reads the clip as it stands at that moment.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

#include <utility>

namespace engine {
namespace {

// Room for a busy frame from the start, so that drawing allocates nothing.
constexpr std::size_t USUAL_QUADS = 4096;
constexpr std::size_t USUAL_BATCHES = 512;

bool isShownSmall(const Transform& toPixels)
{
    return toPixels.xAxis.x * toPixels.xAxis.x + toPixels.xAxis.y * toPixels.xAxis.y < 0.4f * 0.4f;
}

/// One side of a cell from 0 to 1, drawn in by `margin` texels where it has a neighbour.
std::pair<float, float> texelRange(float start, float length, float whole, float margin)
{
    // Half the length at most, or the ends of a narrow cell would cross. A cell from 10 to 30 in a
    // whole of 100 gives 0.105 to 0.295 with a margin of 0.5.
    margin = std::min(margin, length / 2);
    const float end = start + length;
    return {(start > 0 ? start + margin : start) / whole, (end < whole ? end - margin : end) / whole};
}

} // namespace

void DrawList::begin(Size area)
{
    m_area = area;
    m_clip = {0, 0, area.width, area.height};
    m_vertices.clear();
    m_batches.clear();
    m_vertices.reserve(4 * USUAL_QUADS);
    m_batches.reserve(USUAL_BATCHES);
}

void DrawList::addPlain(const Transform& toPixels, const Rect& place, const Paint& paint)
{
    addQuad(toPixels, place, paint, nullptr, false, {}, {});
}

void DrawList::addCell(const Transform& toPixels, const Rect& place, const Paint& paint, Texture& texture,
                       const Rect& cell, bool mirrored)
{
    if (cell.width <= 0 || cell.height <= 0)
        return;
    const bool halved = texture.hasHalf() && isShownSmall(toPixels);
    // Masks are painted with empty space round every cell. A halved texel may straddle a cell's edge.
    const float margin = texture.file.empty() ? 0 : halved ? 2 : 0.5f;
    auto [left, right] = texelRange(cell.x, cell.width, texture.size.width, margin);
    const auto [top, bottom] = texelRange(cell.y, cell.height, texture.size.height, margin);
    if (mirrored)
        std::swap(left, right);
    addQuad(toPixels, place, paint, &texture, halved, {left, top}, {right, bottom});
}

void DrawList::addQuad(const Transform& toPixels, const Rect& place, const Paint& paint, Texture* texture, bool halved,
                       Vec2 topLeft, Vec2 bottomRight)
{
    const Vec2 across = toPixels.xAxis * place.width;
    const Vec2 up = toPixels.yAxis * place.height;
    // Tested before a batch is opened, so that a quad that shows nothing neither leaves an empty
    // batch nor splits two that belong together.
    if (paint.opacity <= 0 || across == Vec2{} || up == Vec2{} || m_clip.width <= 0 || m_clip.height <= 0)
        return;

    const Material material{texture, halved, paint.blend, m_clip};
    // Only the last batch is compared, since joining an earlier one would change the drawing
    // order. Materials A, A, B, A give batches of 2, 1 and 1 quads.
    if (m_batches.empty() || m_batches.back().material != material)
        m_batches.push_back({material, m_vertices.size() / 4, 0});
    ++m_batches.back().quads;

    const Vec2 corner = toPixels({place.x, place.y});
    const auto opacity = static_cast<std::uint8_t>(std::min(paint.opacity, 255));
    // The place's y grows upwards and the texels' y downwards, so the cell's top goes with `corner
    // + up`. The order is top left, top right, bottom right, bottom left.
    m_vertices.push_back({corner + up, paint.color, opacity, topLeft});
    m_vertices.push_back({corner + up + across, paint.color, opacity, {bottomRight.x, topLeft.y}});
    m_vertices.push_back({corner + across, paint.color, opacity, bottomRight});
    m_vertices.push_back({corner, paint.color, opacity, {topLeft.x, bottomRight.y}});
}

} // namespace engine
