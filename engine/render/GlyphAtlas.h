#pragma once

#include "engine/render/Texture.h"

#include <deque>
#include <unordered_map>

struct FT_FaceRec_;

namespace engine {

/// Glyph pictures packed into a few textures. Each is rasterised when it is first drawn.
class GlyphAtlas {
public:
    struct Key {
        FT_FaceRec_* face;
        unsigned index;
        int size;
        int outline; ///< 0 for the glyph itself, else the glyph grown by this much
        bool thickened;

        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Glyph {
        Texture* page = nullptr; ///< null when there is nothing to draw
        Rect cell;
        Vec2 corner; ///< the cell's lower left, from the pen
    };

    const Glyph& glyph(const Key& key);
    std::size_t glyphCount() const { return m_glyphs.size(); }
    /// Starts afresh once many languages or sizes have been through. Labels lose nothing by it.
    void emptyIfLarge();

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };
    struct Shelf {
        Texture* page;
        int top;
        int height;
        int used;
    };

    Glyph rasterise(const Key& key);
    Shelf& shelfFor(int width, int height);

    std::unordered_map<Key, Glyph, Hash> m_glyphs;
    std::deque<Texture> m_pages;
    std::vector<Shelf> m_shelves;
};

} // namespace engine
