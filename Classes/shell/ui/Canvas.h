#pragma once

#include "Classes/shell/ui/Looks.h"

#include <tuple>

struct SpriteLook {
    int z = 0;
    Vec2 anchor = CENTRE;
    Size frame{};   ///< of a sheet; empty for the whole picture
    int column = 0; ///< the frame shown at first
    int row = 0;
    float scale = 1;
    Color color = WHITE;
    int opacity = 255;
    bool mirrored = false;
    bool hidden = false;
};

/// Stands for the current language's bold font in a TextLook.
constexpr int FONT_LANGUAGE_BOLD = -1;

struct TextLook {
    int size = 0;
    int outline = 0;
    int z = 0;
    Vec2 anchor = CENTRE;
    Color color = WHITE;
    bool hidden = false;
    int font = FONT_LANGUAGE_BOLD; ///< index into g_fontName
    Size box{};
    VerticalAlign align = VerticalAlign::Centre;
};

struct GlowLook {
    int z = 0;
    Color back;
    Color front;
    float scale = 1;
};

/// A layer with the means to fill it, so that a screen's source reads like its layout. Each function
/// makes a node, adds it and returns it.
class Canvas : public Layer {
public:
    Sprite* addSprite(std::string_view path, Vec2 position, const SpriteLook& look = {});
    Sprite* addRectangle(Size size, Vec2 position, const SpriteLook& look = {});
    /// Black, as large as the screen, clear and hidden.
    Sprite* addDimmer(int z);
    SpriteBatch* addBatch(std::string_view path, int z);
    /// A sprite of the batch's picture, as a child of the batch.
    static Sprite* addCell(SpriteBatch* batch, Vec2 position, const SpriteLook& look = {});
    /// A star in each column of `row`; the first `lit` of them show the sheet's second frame.
    static void addStars(SpriteBatch* batch, const Grid& row, int lit, SpriteLook look);
    /// A sprite of the batch's picture, as a child of this layer.
    Sprite* addSprite(const SpriteBatch* batch, Vec2 position, const SpriteLook& look = {});

    TextLabel* addText(std::string_view text, Vec2 position, const TextLook& look);
    TextLabel* addText(int slot, Vec2 position, const TextLook& look) { return addText(textOf(slot), position, look); }
    /// In the number font.
    TextLabel* addNumber(std::string_view text, Vec2 position, TextLook look);
    /// Puts a new label in the place of an old one, as after a change of language.
    void replaceText(TextLabel*& label, int slot, const TextLook& look);

    /// The icon of a gem bonus, and one z above it an empty label for its value.
    std::pair<Sprite*, TextLabel*> addBonusIcon(std::string_view path, Vec2 position, int z);

    /// It removes itself when it has finished.
    ParticleEffect* addParticles(std::string_view path, Vec2 position, int z, float scale = 1);
    /// As addParticles, but null while the effects option is off.
    ParticleEffect* addEffect(std::string_view path, Vec2 position, int z, float scale = 1);
    /// The pool of light under a figure: a still glow with a pulsing one over it.
    SpriteBatch* addGlow(Vec2 position, const GlowLook& look);
    /// The blue glow of the player's creature.
    SpriteBatch* addCreatureGlow(Vec2 position, int z, float scale);

    /// The tutorial's hand, tapping for ever on what stands at `target`.
    Sprite* addTutoHand(Vec2 target, int z, int ringZ, bool mirrored = false);

private:
    void tutoHandActionEnd(const Sprite* hand, int ringZ);
    static void tutoRoundActionEnd(Node* ring);
};

TextStyle styleOf(const TextLook& look);
