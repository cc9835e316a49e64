/*
 * Rasterises glyphs with FreeType and packs them into square mask pages, side by side on shelves.
 * A key that is not yet known goes from glyph to rasterise, which gets the image from render and
 * the room from shelfFor. Glyphs without a picture are stored too, so a failure is not tried
 * again. Glyphs and shelves point at their pages, which a deque leaves in place when it grows at
 * its end.
 */
#include "engine/render/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>

namespace engine {
namespace {

constexpr int PAGE = 1024;
constexpr int MARGIN = 1; // empty texels round a glyph, for the smoothing to read
constexpr int SHELF_STEP = 16;
constexpr int THICKENING_PER_EM = 36; // any more clogs the densest Han characters
constexpr std::size_t MOST_PAGES_KEPT = 2;

using GlyphImage = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

GlyphImage render(const GlyphAtlas::Key& key)
{
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(key.face, 0, static_cast<FT_UInt>(key.size)) != 0 ||
        FT_Load_Glyph(key.face, key.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {nullptr, FT_Done_Glyph};
    if (key.thickened) {
        // FreeType counts 64 units to a pixel, so a size of 36 gains one pixel. Emboldening grows
        // the outline to the right and up; moving it back by half centres it again. Both must
        // precede FT_Get_Glyph, which copies the outline.
        const FT_Pos added = FT_Pos{key.size} * 64 / THICKENING_PER_EM;
        FT_Outline_Embolden(&key.face->glyph->outline, added);
        FT_Outline_Translate(&key.face->glyph->outline, -added / 2, -added / 2);
    }
    if (FT_Get_Glyph(key.face->glyph, &glyph) != 0)
        return {nullptr, FT_Done_Glyph};

    FT_Stroker stroker = nullptr;
    if (key.outline > 0 && FT_Stroker_New(key.face->glyph->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, FT_Fixed{key.outline} * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
        FT_Stroker_Done(stroker);
    }
    // Success replaces the glyph and frees the old one, while failure leaves the old one. `image`
    // therefore has to own it in either case.
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
    GlyphImage image(glyph, FT_Done_Glyph);
    if (!rendered)
        image.reset();
    return image;
}

} // namespace

std::size_t GlyphAtlas::Hash::operator()(const Key& key) const
{
    // `thickened` is left out: keys that differ only there share a hash, and the comparison tells
    // them apart.
    return std::hash<void*>()(key.face) ^ (std::size_t{key.index} << 16) ^
           static_cast<std::size_t>(key.size * 16 + key.outline);
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(const Key& key)
{
    const auto [entry, isNew] = m_glyphs.try_emplace(key);
    if (isNew)
        entry->second = rasterise(key);
    return entry->second;
}

void GlyphAtlas::emptyIfLarge()
{
    // This ends every Glyph reference and page pointer handed out so far, so no draw list that
    // names a page may still be waiting to be drawn.
    if (m_pages.size() > MOST_PAGES_KEPT)
        *this = {};
}

GlyphAtlas::Glyph GlyphAtlas::rasterise(const Key& key)
{
    const GlyphImage image = render(key);
    if (!image)
        return {};
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(image.get());
    const int width = static_cast<int>(drawn.bitmap.width) + 2 * MARGIN;
    const int height = static_cast<int>(drawn.bitmap.rows) + 2 * MARGIN;
    if (drawn.bitmap.width == 0 || width > PAGE || height > PAGE)
        return {};

    Shelf& shelf = shelfFor(width, height);
    Texture& page = *shelf.page;
    const int left = shelf.used;
    shelf.used += width;
    for (std::ptrdiff_t row = 0; row < drawn.bitmap.rows; ++row)
        std::copy_n(drawn.bitmap.buffer + row * drawn.bitmap.pitch, drawn.bitmap.width,
                    page.mask.begin() + (shelf.top + MARGIN + row) * PAGE + left + MARGIN);
    // A `changedToRow` above 0 means that earlier changes are still pending, and the range grows
    // to cover both. Otherwise a new range starts at this shelf.
    page.changedFromRow = page.changedToRow > 0 ? std::min(page.changedFromRow, shelf.top) : shelf.top;
    page.changedToRow = std::max(page.changedToRow, shelf.top + height);

    const auto real = [](int value) { return static_cast<float>(value); };
    // FreeType gives the bitmap's top above the baseline. With 10 rows and a top of 8, the cell is
    // 12 high and its lower edge lies at 8 + 1 - 12 = -3.
    return {&page,
            {real(left), real(shelf.top), real(width), real(height)},
            {real(drawn.left - MARGIN), real(drawn.top + MARGIN - height)}};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height)
{
    // Rounded up so that glyphs of similar height share a shelf: 18 becomes 32.
    height = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == height && shelf.used + width <= PAGE)
            return shelf;
    }
    // Without shelves this starts at PAGE, so the check below makes the first page.
    int top = m_shelves.empty() ? PAGE : m_shelves.back().top + m_shelves.back().height;
    if (top + height > PAGE) {
        Texture& page = m_pages.emplace_back();
        page.size = {PAGE, PAGE};
        page.mask.resize(std::size_t{PAGE} * PAGE);
        page.changedToRow = PAGE;
        top = 0;
    }
    return m_shelves.emplace_back(Shelf{&m_pages.back(), top, height, 0});
}

} // namespace engine
