/*
 * Creates the pictures, texts, batches and particle effects of a screen from small look structures
 * and adds them to the node tree. Sprites of every kind pass through place, and labels through
 * styleOf and addText, so a change there reaches all of them. The glows and the tutorial hand are
 * put together from these helpers and then animate themselves with repeating actions.
 */
#include "Classes/shell/ui/Canvas.h"

namespace {

Sprite* place(Node* parent, Sprite* sprite, Vec2 position, const SpriteLook& look)
{
    // An empty frame keeps the whole picture. Otherwise column and row count in frames: a frame of
    // 170 by 170 in column 4 starts at x = 680.
    if (const Size frame = look.frame; frame != Size{})
        sprite->setTextureRect({frame.width * static_cast<float>(look.column),
                                frame.height * static_cast<float>(look.row), frame.width, frame.height});
    sprite->setPosition(position);
    sprite->setAnchor(look.anchor);
    sprite->setScale(look.scale);
    sprite->setColor(look.color);
    sprite->setOpacity(look.opacity);
    sprite->setMirrored(look.mirrored);
    sprite->setVisible(!look.hidden);
    return parent->add(sprite, look.z);
}

} // namespace

TextStyle styleOf(const TextLook& look)
{
    // FONT_LANGUAGE_BOLD stands for the current language's font and is resolved when a label is
    // made. Labels made before a change have to be replaced, as replaceText does.
    const int font = look.font == FONT_LANGUAGE_BOLD ? g_TD->m_nFontBold : look.font;
    // The font that stands in for these two has a regular weight only.
    const bool thickened = font == FONT_KOPUB_DOTUM_BOLD || font == FONT_TRADITIONAL_CHINESE;
    return {g_fontName[font], look.size, look.outline, look.box, look.align, thickened};
}

Sprite* Canvas::addSprite(std::string_view path, Vec2 position, const SpriteLook& look)
{
    return place(this, make<Sprite>(path), position, look);
}

Sprite* Canvas::addRectangle(Size size, Vec2 position, const SpriteLook& look)
{
    return place(this, make<Sprite>(size), position, look);
}

Sprite* Canvas::addDimmer(int z)
{
    // Starts both hidden and fully transparent, so showing it takes a visible flag as well as a
    // higher opacity.
    return addRectangle({winWidth(), winHeight()}, {0, 0},
                        {.z = z, .anchor = BOTTOM_LEFT, .color = BLACK, .opacity = 0, .hidden = true});
}

SpriteBatch* Canvas::addBatch(std::string_view path, int z)
{
    return add(make<SpriteBatch>(path), z);
}

Sprite* Canvas::addCell(SpriteBatch* batch, Vec2 position, const SpriteLook& look)
{
    // The cell becomes a child of the batch and takes its texture, so its position and z count
    // within the batch.
    return place(batch, make<Sprite>(batch->texture()), position, look);
}

void Canvas::addStars(SpriteBatch* batch, const Grid& row, int lit, SpriteLook look)
{
    for (int i = 0; i < row.columns; ++i) {
        // Column 1 is the lit star and 0 the unlit one. With lit = 2 in a row of five the columns
        // are 1, 1, 0, 0, 0; a lit above the row's length simply lights them all.
        look.column = i < lit ? 1 : 0;
        addCell(batch, row[i], look);
    }
}

Sprite* Canvas::addSprite(const SpriteBatch* batch, Vec2 position, const SpriteLook& look)
{
    // Shares the batch's texture but is a child of this canvas, so it can be layered freely among
    // the other nodes.
    return place(this, make<Sprite>(batch->texture()), position, look);
}

TextLabel* Canvas::addText(std::string_view text, Vec2 position, const TextLook& look)
{
    auto* label = make<TextLabel>(text, styleOf(look));
    label->setPosition(position);
    label->setAnchor(look.anchor);
    label->setColor(look.color);
    label->setVisible(!look.hidden);
    return add(label, look.z);
}

TextLabel* Canvas::addNumber(std::string_view text, Vec2 position, TextLook look)
{
    // Overrides whatever font the caller put in the look, which is a copy.
    look.font = FONT_AVANT_GARDE_BOLD;
    return addText(text, position, look);
}

// Keeps only the old label's position; anchor, colour and z come from the look. The caller's
// pointer is passed by reference and ends up on the new label.
void Canvas::replaceText(TextLabel*& label, int slot, const TextLook& look)
{
    label->removeFromParent();
    label = addText(slot, label->position(), look);
}

std::pair<Sprite*, TextLabel*> Canvas::addBonusIcon(std::string_view path, Vec2 position, int z)
{
    return {addSprite(path, position, {.z = z, .frame = {125, 125}}),
            addNumber("", position + Vec2{0, -30}, {.size = 40, .outline = 2, .z = z + 1, .color = YELLOW})};
}

ParticleEffect* Canvas::addParticles(std::string_view path, Vec2 position, int z, float scale)
{
    auto* effect = make<ParticleEffect>(path);
    effect->setPosition(position);
    effect->setScale(scale);
    // The effect takes itself away at its end, so the returned pointer is only good while it
    // plays.
    effect->removeWhenFinished();
    return add(effect, z);
}

ParticleEffect* Canvas::addEffect(std::string_view path, Vec2 position, int z, float scale)
{
    // Returns null when effects are switched off, so the result must be tested before use.
    return effectsAreOn() ? addParticles(path, position, z, scale) : nullptr;
}

SpriteBatch* Canvas::addGlow(Vec2 position, const GlowLook& look)
{
    SpriteBatch* batch = addBatch("menu/playerlight.png", look.z);
    batch->setPosition(position);
    addCell(batch, {0, 0}, {.scale = look.scale, .color = look.back, .opacity = 200})->setTag(0);

    // The front starts at its largest, which is where each round of the loop ends, so that the
    // first round does not jump. At a scale of 2 it shrinks from 2.1 to 2 while fading out for 1
    // s, then swells back and reappears in 0.5 s.
    const float swollen = look.scale * 1.05f;
    Sprite* front = addCell(batch, {0, 0}, {.z = 1, .scale = swollen, .color = look.front});
    front->setTag(1);
    front->setBlend(Blend::Additive);
    front->run(forever(
        together(sequence(scaleTo(1, look.scale), scaleTo(0.5f, swollen)), sequence(fadeTo(1, 0), fadeTo(0.5f, 255)))));
    return batch;
}

SpriteBatch* Canvas::addCreatureGlow(Vec2 position, int z, float scale)
{
    return addGlow(position, {.z = z, .back = {5, 75, 193}, .front = {0, 216, 255}, .scale = scale});
}

Sprite* Canvas::addTutoHand(Vec2 target, int z, int ringZ, bool mirrored)
{
    Sprite* hand = addSprite("tuto/tuto01.png", target + (mirrored ? Vec2{-110, -170} : Vec2{130, -150}),
                             {.z = z, .scale = 0.7f, .mirrored = mirrored});
    // Each round tilts the hand for 0.2 s, sets off a ring at that moment and returns in 0.4 s.
    hand->run(
        forever(sequence(rotateTo(0.2f, mirrored ? 20 : -20),
                         call([this, hand, ringZ](Node*) { tutoHandActionEnd(hand, ringZ); }), rotateTo(0.4f, 0))));
    return hand;
}

void Canvas::tutoHandActionEnd(const Sprite* hand, int ringZ)
{
    // Undoes the offset from addTutoHand, so that the ring appears close to the target: 130 - 125
    // and -150 + 160 put it 5 and 10 away, or 15 and -10 when mirrored.
    const Vec2 fingertip = hand->position() + Vec2{hand->isMirrored() ? 125.0f : -125.0f, 160};
    // Each ring grows for 0.2 s and then removes itself, well before the next one comes 0.6 s
    // after it, so rings do not pile up.
    addSprite("tuto/tuto02.png", fingertip, {.z = ringZ, .scale = 0})
        ->run(sequence(scaleTo(0.2f, 1), call(tutoRoundActionEnd)));
}

void Canvas::tutoRoundActionEnd(Node* ring)
{
    ring->removeFromParent();
}
