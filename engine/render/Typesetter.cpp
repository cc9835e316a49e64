/*
 * Turns text into glyphs with positions, using FreeType for the fonts, raqm for shaping and
 * libunibreak for line breaks. A line is first set in ems from pen (0, 0), and place() then scales
 * it and moves it into the label, so the same line code serves any font size. Text without a box
 * is one line, and plain numbers skip shaping by way of a table made when their font is loaded.
 * Text with a box is wrapped, shaped and measured again at ever smaller sizes until it fits. Fonts
 * are opened on first use and stay open as long as the typesetter.
 */
#include "engine/render/Typesetter.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <linebreak.h>
#include <raqm.h>

#include <array>
#include <span>

namespace engine {
namespace {

// In ems, and the same for every font, so that a layout holds in all languages.
constexpr float LINE_HEIGHT = 1.2f;
// Height of the baseline above the bottom edge of its line.
constexpr float BASELINE = 0.25f;

constexpr int SHAPING_SIZE = 1024; // pixels per em; large, so that nothing is lost to rounding
constexpr int SMALLEST_SIZE = 12;

/// Texts made of these alone change every frame and need no shaping.
constexpr std::string_view NUMBER_CHARACTERS = "0123456789 ,.:/%+-x";

// Covers the blocks from Hebrew to Arabic Extended-A.
bool isRightToLeft(char32_t code)
{
    return code >= 0x0590 && code <= 0x08FF;
}

std::u32string_view withoutTrailingSpace(std::u32string_view line)
{
    // For a line of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so the
    // result is empty.
    return line.substr(0, line.find_last_not_of(U" \n") + 1);
}

/// Takes glyphs from ems at the origin to their place in the label.
void place(std::span<PlacedGlyph> glyphs, Vec2 pen, int size)
{
    for (PlacedGlyph& glyph : glyphs)
        glyph.pen = pen + glyph.pen * static_cast<float>(size);
}

} // namespace

// An opened face, with the glyph and the advance in ems of each number character, at the same
// index as in NUMBER_CHARACTERS.
struct Typesetter::Font {
    struct NumberGlyph {
        unsigned index;
        float advance;
    };

    FT_Face face = nullptr;
    std::array<NumberGlyph, NUMBER_CHARACTERS.size()> numbers{};
};

Typesetter::Typesetter(std::filesystem::path folder) : m_folder(std::move(folder))
{
    FT_Init_FreeType(&m_library);
    // libunibreak wants this before its first use.
    init_linebreak();
}

Typesetter::~Typesetter()
{
    // This also closes the faces that were opened with the library, so Font does not close its
    // own.
    FT_Done_FreeType(m_library);
}

Typesetter::Font* Typesetter::font(const std::string& path)
{
    // The entry is made before the file is opened. If loading fails it stays null, and later calls
    // return that null without trying the file again.
    const auto [entry, isNew] = m_fonts.try_emplace(path);
    if (!isNew || path.empty())
        return entry->second.get();

    auto font = std::make_unique<Font>();
    if (FT_New_Face(m_library, (m_folder / path).c_str(), 0, &font->face) != 0 || !FT_IS_SCALABLE(font->face)) {
        logOnce("missing or broken font: " + (m_folder / path).string());
        return nullptr;
    }
    for (std::size_t i = 0; i < NUMBER_CHARACTERS.size(); ++i) {
        const unsigned index = FT_Get_Char_Index(font->face, static_cast<FT_ULong>(NUMBER_CHARACTERS[i]));
        FT_Fixed advance = 0;
        // Unscaled advances come in font units: 1024 in a font with 2048 units per em becomes 0.5
        // em.
        FT_Get_Advance(font->face, index, FT_LOAD_NO_SCALE, &advance);
        font->numbers[i] = {index, static_cast<float>(advance) / static_cast<float>(font->face->units_per_EM)};
    }
    entry->second = std::move(font);
    return entry->second.get();
}

FT_Face Typesetter::faceFor(char32_t code, const std::string& preferred)
{
    FT_Face first = nullptr;
    // Round 0 tries the preferred font, round i the fallback i - 1. Fonts that failed to load are
    // passed over.
    for (std::size_t i = 0; i <= m_fallbacks.size(); ++i) {
        const Font* candidate = font(i == 0 ? preferred : m_fallbacks[i - 1]);
        if (candidate && FT_Get_Char_Index(candidate->face, code) != 0)
            return candidate->face;
        if (candidate && !first)
            first = candidate->face;
    }
    logOnce(formatted("missing glyph: U+%04X", static_cast<unsigned>(code)));
    // The first font that did load stands in and shows its own sign for a missing glyph. Null
    // means that no font loaded at all.
    return first;
}

bool Typesetter::appendNumber(std::string_view text, const std::string& path, std::vector<PlacedGlyph>& glyphs,
                              LineEnd& end)
{
    const Font* own = font(path);
    // Both checks come before anything is appended, so after a false the caller can shape the text
    // into the same vector.
    if (!own || text.find_first_not_of(NUMBER_CHARACTERS) != std::string_view::npos)
        return false;
    glyphs.reserve(NUMBER_CHARACTERS.size());
    for (const char character : text) {
        const Font::NumberGlyph& glyph = own->numbers[NUMBER_CHARACTERS.find(character)];
        glyphs.push_back({own->face, glyph.index, {end.width, 0}});
        end.width += glyph.advance;
    }
    return true;
}

Typesetter::LineEnd Typesetter::appendShaped(std::u32string_view line, const std::string& path,
                                             std::vector<PlacedGlyph>& glyphs)
{
    // The direction is taken from line.front() below, which needs at least one character.
    if (line.empty())
        return {};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<std::uint32_t> codes(line.begin(), line.end());
    raqm_set_text(shaper.get(), codes.data(), codes.size());
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    // The face is chosen per character, so one line may mix the preferred font with fallbacks.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        FT_Face face = faceFor(codes[i], path);
        if (!face)
            return {};
        // Faces are shared by all layouts and keep this size, so it is set on the first use alone.
        if (face->size->metrics.y_ppem != SHAPING_SIZE)
            FT_Set_Pixel_Sizes(face, 0, SHAPING_SIZE);
        raqm_set_freetype_face_range(shaper.get(), face, i, 1);
    }

    std::size_t count = 0;
    const raqm_glyph_t* shaped = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;
    // raqm gives 26.6 fixed point, 64 units to a pixel. At 1024 pixels per em, 65536 units are one
    // em and 32768 are half of one.
    const auto inEms = [](int value) { return static_cast<float>(value) / (64 * SHAPING_SIZE); };
    LineEnd end{0, isRightToLeft(line.front())};
    for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
        glyphs.push_back({glyph.ftface, glyph.index, {end.width + inEms(glyph.x_offset), inEms(glyph.y_offset)}});
        end.width += inEms(glyph.x_advance);
    }
    return end;
}

// Fills each line greedily: it tries one possible break after another and keeps the last whose
// text is still narrow enough. The views returned point into `text`, which must outlive them.
std::vector<std::u32string_view> Typesetter::wrap(std::u32string_view text, const std::string& path, float widthInEms,
                                                  bool splitsWords)
{
    const std::vector<utf32_t> codes(text.begin(), text.end());
    std::vector<char> breakAfter(text.size());
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breakAfter.data());
    // Korean is wrapped between words, although the general rules allow it between any two syllables.
    const auto isHangul = [&](std::size_t i) { return i < text.size() && text[i] >= 0xAC00 && text[i] <= 0xD7A3; };

    std::vector<std::u32string_view> lines;
    std::vector<PlacedGlyph> unused;
    for (std::size_t start = 0; start < text.size();) {
        // While `end` equals `start` nothing has been accepted yet. The first possible break is
        // then taken whatever its width, so that every line moves on by at least one character.
        std::size_t end = start;
        bool inFirstWord = true;
        for (std::size_t next = start + 1; next <= text.size(); ++next) {
            const bool must = next == text.size() || breakAfter[next - 1] == LINEBREAK_MUSTBREAK;
            const bool may = breakAfter[next - 1] == LINEBREAK_ALLOWBREAK && !(isHangul(next - 1) && isHangul(next));
            // Splitting between any two characters stops at the first regular break, so just the
            // word that opens a line can be split. `inFirstWord` is updated afterwards, to let
            // that break itself still count as part of the word.
            const bool splits = splitsWords && inFirstWord;
            inFirstWord = inFirstWord && !may;
            if (!must && !may && !splits)
                continue;
            // Blanks at the end do not count towards the width, as they are cut off the finished
            // line too.
            const std::u32string_view longer = withoutTrailingSpace(text.substr(start, next - start));
            if (end > start && appendShaped(longer, path, unused).width > widthInEms)
                break;
            end = next;
            if (must)
                break;
        }
        lines.push_back(withoutTrailingSpace(text.substr(start, end - start)));
        // A line break character belongs to the line it ends: "a\nb" gives "a" and "b", and the
        // second line starts after the break.
        start = end;
    }
    return lines;
}

void Typesetter::layOutInBox(std::u32string_view text, const TextStyle& style, TextLayout& layout)
{
    const auto outline = static_cast<float>(style.outline);
    const float room = style.box.width - 2 * outline;
    layout.size = style.box;
    // Sizes go down in whole numbers: 40, 35, 30, 26, 22, 19, 16, 14, 12. From 40, words may be
    // split from 19 on, the first size below half. The first size of at most SMALLEST_SIZE is
    // accepted even if the text does not fit.
    for (int fontSize = style.size;; fontSize = fontSize * 7 / 8) {
        const auto em = static_cast<float>(fontSize);
        // A word that is too long for a line even at half the size is split, so that it stays legible and inside.
        std::vector<std::u32string_view> lines = wrap(text, style.font, room / em, fontSize * 2 < style.size);
        // Empty text still gets one line, so that `end` is set for it.
        if (lines.empty())
            lines.emplace_back();
        const float height = static_cast<float>(lines.size()) * LINE_HEIGHT * em;
        const float bottom = style.align == VerticalAlign::Bottom ? outline : (style.box.height - height) / 2;
        // This is one line above the first baseline, because the loop steps down before it places
        // a line. Two lines at size 40, centred in a box 120 high: height 96, bottom 12, start at
        // 118, baselines at 70 and 22.
        float baseline = bottom + height + BASELINE * em;
        // A single line is not too high for any box: some are drawn just round their letters.
        bool fits = lines.size() == 1 || height <= style.box.height;

        // Drops the glyphs of the larger size that did not fit.
        layout.glyphs.clear();
        layout.fontSize = fontSize;
        for (const std::u32string_view line : lines) {
            const std::size_t first = layout.glyphs.size();
            const LineEnd end = appendShaped(line, style.font, layout.glyphs);
            const float left = (style.box.width - end.width * em) / 2;
            baseline -= LINE_HEIGHT * em;
            place(std::span(layout.glyphs).subspan(first), {left, baseline}, fontSize);
            // Each line overwrites this, so the last one stands. Text that runs from right to left
            // goes on at its left edge.
            layout.end = {end.rightToLeft ? left : left + end.width * em, baseline};
            fits = fits && end.width * em <= room;
        }
        if (fits || fontSize <= SMALLEST_SIZE)
            return;
    }
}

void Typesetter::layOut(std::string_view text, const TextStyle& style, TextLayout& layout)
{
    // The width alone decides whether there is a box.
    if (style.box.width > 0)
        return layOutInBox(decodeUtf8(text), style, layout);

    layout.glyphs.clear();
    LineEnd end;
    if (!appendNumber(text, style.font, layout.glyphs, end))
        end = appendShaped(decodeUtf8(text), style.font, layout.glyphs);
    const auto em = static_cast<float>(style.size);
    const auto outline = static_cast<float>(style.outline);
    // The outline needs room on all sides. At size 20 with outline 2 the pen starts at (2, 7), and
    // the label is 24 + 4 = 28 high.
    const Vec2 pen{outline, outline + BASELINE * em};
    place(layout.glyphs, pen, style.size);
    layout.fontSize = style.size;
    layout.end = pen + Vec2{end.width * em, 0};
    layout.size = text.empty() ? Size{} : Size{end.width * em + 2 * outline, LINE_HEIGHT * em + 2 * outline};
}

} // namespace engine
