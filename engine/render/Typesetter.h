#pragma once

#include "engine/core/Geometry.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

enum class VerticalAlign { Centre, Bottom };

struct TextStyle {
    std::string font; ///< asset path; empty for the fallback fonts alone
    int size = 0;
    int outline = 0; ///< black, this wide all round
    /// Lines wrap at its width and are centred in it; text that is too much for it is set smaller.
    /// Without a box the text is one line.
    Size box{};
    VerticalAlign align = VerticalAlign::Centre;
    bool thickened = false; ///< for a font that has no bold cut
};

struct PlacedGlyph {
    FT_FaceRec_* face;
    unsigned index;
    Vec2 pen; ///< on the baseline
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs; ///< from left to right in each line
    Size size;
    int fontSize = 0; ///< below the style's when the box asked for it
    Vec2 end;         ///< on the last baseline, where the next character would go
};

/// Owns the fonts and turns text into placed glyphs: shaped, ordered by direction and wrapped.
class Typesetter {
public:
    explicit Typesetter(std::filesystem::path folder);
    Typesetter(const Typesetter&) = delete;
    ~Typesetter();

    /// Where a glyph comes from that a text's own font lacks, in the order tried.
    void setFallbackFonts(std::vector<std::string> paths) { m_fallbacks = std::move(paths); }

    /// Reuses the storage of `layout`.
    void layOut(std::string_view text, const TextStyle& style, TextLayout& layout);

private:
    struct Font;
    struct LineEnd {
        float width = 0;
        bool rightToLeft = false;
    };

    /// Null when the file is missing or broken.
    Font* font(const std::string& path);
    FT_FaceRec_* faceFor(char32_t code, const std::string& preferred);
    /// These append one line's glyphs from pen (0, 0), in ems.
    bool appendNumber(std::string_view text, const std::string& path, std::vector<PlacedGlyph>& glyphs, LineEnd& end);
    LineEnd appendShaped(std::u32string_view line, const std::string& path, std::vector<PlacedGlyph>& glyphs);
    std::vector<std::u32string_view> wrap(std::u32string_view text, const std::string& path, float widthInEms,
                                          bool splitsWords);
    void layOutInBox(std::u32string_view text, const TextStyle& style, TextLayout& layout);

    std::filesystem::path m_folder;
    FT_LibraryRec_* m_library = nullptr;
    std::map<std::string, std::unique_ptr<Font>> m_fonts;
    std::vector<std::string> m_fallbacks;
};

} // namespace engine
