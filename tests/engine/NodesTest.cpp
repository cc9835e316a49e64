/*
 * Checks what the scene's nodes put on the screen and how they react to input, without a window. A
 * test hangs nodes below the root layer, steps the runtime, and then looks at the result at one of
 * three depths: pixels of a drawn picture, vertices and batches of the draw list, or glyphs of a
 * label's layout. Positions count from the lower left with y upwards.
 */
#include "tests/support/Headless.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace engine;
using testing::Each;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

namespace {

constexpr const char* LATIN = "fonts/AvantGardeMdITCTT Bold.ttf";
constexpr const char* ARABIC = "fonts/tahomabd.ttf";
constexpr const char* HAN = "fonts/KoPubDotumBold.ttf";
constexpr Color RED{255, 0, 0};
constexpr Color BLUE{0, 0, 255};

class NodesTest : public testing::Test, public Headless {
protected:
    // Members are initialised before this body runs, so the root is already launched when the
    // fallback fonts are set. They are tried for characters that a label's own font lacks.
    NodesTest() { resources().typesetter().setFallbackFonts({ARABIC, HAN}); }

    // Without a parent the node goes below the root. The caller gets its own type back and can go
    // on configuring the node.
    template <class T>
    T* put(T* node, Vec2 position, Node* parent = nullptr, int z = 0)
    {
        node->setPosition(position);
        return (parent ? parent : root)->add(node, z);
    }
    Sprite* block(Size size, Color color, Vec2 position, Node* parent = nullptr, int z = 0)
    {
        Sprite* sprite = put(make<Sprite>(size), position, parent, z);
        sprite->setColor(color);
        return sprite;
    }
    /// Pictures of the test's own, so that it knows every pixel.
    Sprite* picture(const char* name, int width, const std::vector<Picture::Pixel>& pixels)
    {
        // The height follows from the number of pixels, which must therefore be a multiple of the
        // width. Rows are listed from the top.
        const Picture made(width, static_cast<int>(pixels.size()) / width);
        std::ranges::copy(pixels, made.pixels.begin());
        made.savePng(dataFolder.path / name);
        return make<Sprite>((dataFolder.path / name).string());
    }
    static Color colorAt(const Picture& frame, int x, int y)
    {
        // Picture rows count down from the top while the tests count up from the bottom, so y = 0
        // reads row height - 1.
        const Picture::Pixel pixel = frame.at(x, frame.height - 1 - y);
        return {pixel.r, pixel.g, pixel.b};
    }
    // Lists font glyph numbers from left to right as placed, not in the order of the text. The
    // label is never added to the tree; it lives long enough because no step runs in between.
    static std::vector<unsigned> glyphsOf(const char* text)
    {
        std::vector<unsigned> indices;
        for (const PlacedGlyph& glyph : make<TextLabel>(text, TextStyle{ARABIC, 40})->layout().glyphs)
            indices.push_back(glyph.index);
        return indices;
    }
    static const DrawList& frame() { return runtime().buildFrame(PHONE); }

    Layer* root = launchEmpty();
};

TEST_F(NodesTest, DrawsByZWithYUpAndClockwiseRotation)
{
    // The three blocks cover x from 50 to 150, 100 to 200 and 150 to 250. At 125 red beats blue by
    // its higher z although it was added first; at 175 both have the same z and the later white
    // wins.
    block({100, 100}, RED, {100, 100}, root, 1);
    block({100, 100}, BLUE, {150, 100});
    block({100, 100}, WHITE, {200, 100});

    Sprite* arm = block({200, 20}, RED, {500, 500});
    // The anchor is the middle of the left edge, so the arm turns about (500, 500). Clockwise by
    // 90 degrees it points down and covers y from 300 to 500, which leaves y = 650 black.
    arm->setAnchor({0, 0.5f});
    arm->setRotation(90);

    Sprite* parent = block({10, 10}, BLUE, {800, 800});
    // Opacity isn't passed on: the parent vanishes but its children show. Their origin is its
    // lower left corner, 800 - 5 = 795, where additive blue over red gives magenta.
    parent->setOpacity(0);
    block({50, 50}, RED, {0, 0}, parent);
    block({50, 50}, BLUE, {0, 0}, parent)->setBlend(Blend::Additive);

    // A layer is placed by its lower left corner but scaled about its centre. For the block, x is
    // 540 - 540 * 0.5 + 100 = 370 and y is 960 + 960 * 0.5 = 1440.
    Layer* layer = put(make<Layer>(), {100, 0});
    layer->setScale(0.5f);
    block({20, 20}, BLUE, {0, 1920}, layer);

    const Picture drawn = draw(1);
    EXPECT_EQ(colorAt(drawn, 125, 100), RED);
    EXPECT_EQ(colorAt(drawn, 175, 100), WHITE);
    EXPECT_EQ(colorAt(drawn, 500, 350), RED);
    EXPECT_EQ(colorAt(drawn, 500, 650), BLACK);
    EXPECT_EQ(colorAt(drawn, 795, 795), (Color{255, 0, 255}));
    EXPECT_EQ(colorAt(drawn, 370, 1440), BLUE);
}

TEST_F(NodesTest, CellsCountFromTheTopAndNeitherBleedNorFringe)
{
    constexpr Picture::Pixel R{255, 0, 0, 255}, B{0, 0, 255, 255}, W{255, 255, 255, 255}, CLEAR{0, 0, 0, 0};
    Sprite* cell = put(picture("sheet.png", 2, {B, R, B, B}), {200, 200});
    // Column 1 of the top row is the only red pixel. The width of 5 reaches past the sheet and is
    // cut to the 1 that is left.
    cell->setTextureRect({1, 0, 5, 1});
    EXPECT_EQ(cell->size(), (Size{1, 1}));
    cell->setScale(200);

    Sprite* mirrored = put(make<Sprite>(cell->texture()), {200, 800});
    // The whole sheet, drawn from 100 to 300 across and 700 to 900 up. Mirroring brings the red
    // pixel from the top right to the top left, where (110, 890) looks.
    mirrored->setMirrored(true);
    mirrored->setScale(100);

    block({400, 400}, WHITE, {700, 200});
    // The middle lies halfway between white and transparent black. Mixing the hidden black in
    // would give 127 at half opacity, about 191 over white; a clean edge stays white, with 1
    // allowed for rounding.
    put(picture("edge.png", 2, {W, CLEAR}), {700, 200})->setScale(100);

    auto* bar = put(make<ProgressBar>(Size{200, 20}), {700, 800});
    // 15 steps are 0.25 s, half of the way from 100 to 0. The bar spans x from 600 to 800 and is
    // filled from the left, so it ends at 700.
    bar->run(progress(0.5f, 100, 0));
    step(15);
    // Purging just before the drawing shows that textures still used by nodes survive it.
    resources().purge();

    const Picture drawn = draw(1);
    EXPECT_EQ(colorAt(drawn, 101, 101), RED);
    EXPECT_EQ(colorAt(drawn, 110, 890), RED);
    EXPECT_GE(colorAt(drawn, 700, 200).r, 254);
    EXPECT_EQ(colorAt(drawn, 695, 800), WHITE);
    EXPECT_EQ(colorAt(drawn, 705, 800), BLACK);
}

TEST_F(NodesTest, QuadsOfOneTextureAndBlendGoOutInOneCall)
{
    auto* batch = root->add(make<SpriteBatch>("menu/nut.png"));
    for (int i = 0; i < 5; ++i)
        batch->add(make<Sprite>(batch->texture()));
    root->add(make<Sprite>("menu/nut.png"));
    root->add(make<Sprite>("menu/nut.png"))->setBlend(Blend::Additive);
    // The batch's five sprites and the loose one share a call, which makes 6 quads. The additive
    // sprite needs a second call, since the blend differs.
    ASSERT_EQ(frame().batches().size(), 2u);
    EXPECT_EQ(frame().batches()[0].quads, 6u);
}

TEST_F(NodesTest, MissingAndBrokenAssetsAreLoggedOnceAndShowNothing)
{
    const std::string broken = dataFolder.path / "broken";
    // The file exists but is neither an image nor a font, and its rate is not a number, so each
    // loader fails on its content instead of on a missing file.
    std::ofstream(broken) << "<plist><dict><key>rate</key><string>fast</string></dict></plist>";
    for (int round = 0; round < 2; ++round) {
        for (const std::string& path : {std::string("nowhere"), broken}) {
            root->add(make<Sprite>(path))->setTextureRect({0, 0, 50, 50});
            root->add(make<ParticleEffect>(path))->removeWhenFinished();
            root->add(make<TextLabel>("", TextStyle{path, 40}));
        }
        // Failures must be remembered across a purge, or the second round would log them again.
        resources().purge();
    }
    step(90);
    EXPECT_THAT(frame().vertices(), IsEmpty());
    EXPECT_EQ(all<ParticleEffect>().size(), 4u) << "their owners may still point to them";
    // Two paths times three kinds of asset, once each over both rounds.
    EXPECT_EQ(log.size(), 6u);
    EXPECT_EQ(countContaining(log, "nowhere"), 3);
}

TEST_F(NodesTest, ArabicIsJoinedAndRunsRightToLeft)
{
    // The letters are beh, alef, beh. Alef doesn't connect to the letter after it, so the final
    // beh keeps its isolated form, while the first beh takes a joining form and stands at the
    // right end.
    const std::vector<unsigned> word = glyphsOf("باب");
    ASSERT_EQ(word.size(), 3u);
    EXPECT_EQ(word.front(), glyphsOf("ب").front()) << "the last letter stands alone, on the left";
    EXPECT_NE(word.back(), word.front()) << "the first is joined to the next";
    // A byte that isn't valid UTF-8 is shown as the replacement character.
    EXPECT_EQ(glyphsOf("a\xFF"), glyphsOf("a\uFFFD"));
}

TEST_F(NodesTest, ALabelMeasuresAtOnceAndBorrowsGlyphs)
{
    auto* label = root->add(make<TextLabel>("1,234", TextStyle{LATIN, 100, 5}));
    const float number = label->width();
    label->setText("1,234\u00A0"); // this takes the shaper's way instead of the numbers'
    // The no-break space's pen stands where the digits end. Adding the style's 5 must give the
    // width measured before, so the two ways of laying out agree.
    EXPECT_NEAR(label->layout().glyphs.back().pen.x + 5, number, 0.5);

    label->setText("A한體ب");
    // Glyph 0 is a font's placeholder for a character it lacks.
    for (const PlacedGlyph& glyph : label->layout().glyphs)
        EXPECT_NE(glyph.index, 0u);
    EXPECT_THAT(log, IsEmpty());
    label->setText("\u0F00");
    EXPECT_EQ(countContaining(log, "missing glyph: U+0F00"), 1);

    label->setText("9876543210");
    // Called for its effect: building the frame rasterises all ten digits, so the next text finds
    // its glyphs ready.
    frame();
    const std::size_t rasterised = resources().glyphs().glyphCount();
    label->setText("1024");
    label->setColor(RED);
    label->setOpacity(100);
    const auto vertices = frame().vertices();
    EXPECT_EQ(resources().glyphs().glyphCount(), rasterised);
    // setColor reaches only the glyphs on top. The vertices drawn first stay black, yet they take
    // the label's opacity.
    EXPECT_EQ(vertices.front().color, BLACK);
    EXPECT_EQ(vertices.front().opacity, 100);
    EXPECT_EQ(vertices.back().color, RED);
}

TEST_F(NodesTest, ABoxWrapsAndShrinksWhatIsTooMuchForIt)
{
    // Words wrap at spaces and Chinese between any of these characters. A single long word shrinks
    // until it fits on one line, and the row of Ws has to be both shrunk and broken.
    const struct {
        const char* text;
        std::size_t lines;
        bool shrunk;
    } cases[] = {
        {"one line", 1, false},
        {"two short lines here", 2, false},
        {"這是一段沒有空格的文字", 2, false},
        {"averylongunbrokenword", 1, true},
        {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 3, true},
    };
    for (const auto& [text, lines, shrunk] : cases) {
        const TextLayout& layout = make<TextLabel>(text, TextStyle{LATIN, 50, 3, {400, 130}})->layout();
        std::set<float> baselines;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            // Glyphs of one line share the same y, so the number of distinct values is the number
            // of lines.
            baselines.insert(glyph.pen.y);
            EXPECT_TRUE((Rect{0, 0, 400, 130}.contains(glyph.pen))) << text;
        }
        EXPECT_EQ(baselines.size(), lines) << text;
        EXPECT_EQ(layout.fontSize < 50, shrunk) << text;
    }
}

TEST_F(NodesTest, AnEntryEditsByCharacterAndOnlyWhileShown)
{
    auto* entry = root->add(make<TextEntry>(TextStyle{LATIN, 40, 0, {400, 80}}));
    Input& input = runtime().input();
    type("unheard");
    entry->beginEditing();
    type("a한");
    // Text still being composed shows up in the entry, but the typed text that follows replaces
    // it.
    input.composeText("ㄱ");
    step();
    EXPECT_EQ(entry->text(), "a한ㄱ");
    // The line break isn't kept, and one backspace takes the whole syllable although it is three
    // bytes long.
    input.typeText("글\n");
    input.backspace();
    step();
    EXPECT_EQ(entry->text(), "a한");

    // Hiding an ancestor is enough, and it counts at once, before the next step.
    root->setVisible(false);
    EXPECT_FALSE(input.wantsText());
    type("hidden");
    EXPECT_EQ(entry->text(), "a한");
    entry->removeFromParent();
    step();
    // After the step the entry may be destroyed, so the pointer isn't read again; the typing just
    // has to go nowhere without harm.
    type("gone");
}

TEST_F(NodesTest, ParticlesTrailBehindTheirEmitterAndFinish)
{
    auto* trail = put(make<ParticleEffect>("particle/atk2_attack.plist"), {100, 500});
    // The effect removes itself in the end, so only a weak pointer can tell when it is gone.
    const std::weak_ptr<Node> watch = trail->weak_from_this();
    trail->removeWhenFinished();
    trail->setScale(0.4f);
    step(60);
    trail->stop();
    // Particles already out stay where they were emitted but move with the parent: 100 + 100 puts
    // them around x = 200. Following the emitter would take them to about 1000.
    trail->setX(900);
    root->setX(100);
    std::vector<float> xs;
    for (const Vertex& vertex : frame().vertices())
        xs.push_back(vertex.position.x);
    // Each() accepts an empty list, so there have to be particles first.
    ASSERT_THAT(xs, testing::Not(IsEmpty()));
    EXPECT_THAT(xs, Each(testing::AllOf(Ge(140), Le(260))));
    // Particles must not draw from the game's dice, or they would shift the rolls that the rules
    // depend on.
    EXPECT_THAT(dice.draws, IsEmpty());
    EXPECT_LE(stepUntil([&] { return watch.expired(); }), 60);
}

TEST_F(NodesTest, AScrollViewFollowsGlidesBouncesAndClips)
{
    auto* content = make<Layer>();
    content->setSize({1080, 3000});
    block({1080, 3000}, RED, {540, 1500}, content);
    auto* view = put(make<ScrollView>(Size{1080, 1000}, content), {0, 200});
    // The view is 1000 high and its content 3000, so offsets run from -2000, showing the top, to
    // 0, showing the bottom.
    view->setOffset(-2000);

    // The view covers y from 200 to 1200, so a touch at 1500 begins outside and must not scroll
    // it.
    down({500, 1500});
    move({500, 1600});
    up({500, 1600});
    EXPECT_EQ(view->offset(), -2000) << "the finger was above the view";

    down({500, 300});
    // Ten moves of 20 shift the content by 200, from -2000 to -1800. The sideways jump to x = 700
    // has no effect.
    for (float y = 320; y <= 500; y += 20)
        move({700, y});
    EXPECT_EQ(content->position(), (Vec2{0, -1800}));
    up({700, 500});
    step(200);
    // Letting go at speed carries the content some 470 further.
    EXPECT_NEAR(view->offset(), -1330, 60);

    view->setOffset(0);
    down({500, 300});
    move({500, 500});
    // Past the end the content follows at 0.4 of the finger's way, so 200 become 80, and on
    // release it springs back to 0.
    EXPECT_NEAR(view->offset(), 80, 1);
    up({500, 500});
    step(90);
    EXPECT_EQ(view->offset(), 0);

    const Picture drawn = draw(1);
    // The content reaches far above the view, whose upper edge is at 200 + 1000 = 1200, so black
    // at 1205 shows the clipping.
    EXPECT_EQ(colorAt(drawn, 500, 1195), RED);
    EXPECT_EQ(colorAt(drawn, 500, 1205), BLACK);
}

} // namespace
