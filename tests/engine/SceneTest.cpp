/*
 * Checks how the scene tree behaves over time: actions, callbacks, touches, scene changes and
 * calls posted to the runtime, followed by the view's coordinates, the frame clock and the random
 * source. Most tests let nodes write into a shared diary, advance the runtime by steps of 1/60 s
 * and compare the entries, so the order of events is checked along with their presence. A
 * recurring theme is what happens to a node that is removed while something of its own is still
 * running.
 */
#include "engine/core/FrameClock.h"
#include "tests/support/Headless.h"

#include <gmock/gmock.h>

#include <thread>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes what it hears into a shared diary.
class Listener : public Layer {
public:
    // The diary is held by reference and has to outlive the listener's callbacks.
    Listener(std::string name, Lines& diary) : m_name(std::move(name)), m_diary(diary)
    {
        listenToTouches();
        listenToBackKey();
    }

    std::function<void()> onBegan = [] {};
    Vec2 lastLocation;

private:
    void touchesBegan(Touches touches) override
    {
        // The hook may remove this very node from the tree. The lines after it still use its
        // members, so a removed node must stay alive until its callback has returned.
        onBegan();
        lastLocation = touches[0].location;
        m_diary.push_back(m_name + " began");
    }
    void touchesEnded(Touches) override { m_diary.push_back(m_name + " ended"); }
    void touchesCancelled(Touches) override { m_diary.push_back(m_name + " cancelled"); }
    void backKeyReleased() override { m_diary.push_back(m_name + " back"); }

    std::string m_name;
    Lines& m_diary;
};

class SceneTest : public testing::Test, public Headless {
protected:
    Listener* listener(const char* name, int z = 0) { return root->add(make<Listener>(name, diary), z); }
    // The action keeps the bare pointer, so the text has to live as long as the action may run;
    // the tests pass literals.
    Action note(const char* what)
    {
        return call([this, what](Node*) { diary.emplace_back(what); });
    }

    Layer* root = launchEmpty();
    // Declared after the root on purpose, as members are initialised in that order and this one
    // needs the root.
    Node* node = root->add(make<Node>());
    Lines diary;
};

TEST_F(SceneTest, ActionsEndExactlyOnTargetInTheRightStep)
{
    node->setPosition({0.1f, 0.7f});
    // The longest parts take 0.1 s, which is 6 steps, and the note follows in the step in which
    // they end.
    node->run(sequence(together(moveTo(0.1f, {333.3f, -7.7f}), scaleTo(0.05f, 0.84f), rotateTo(0.1f, -20),
                                fadeTo(0.1f, 200), tintTo(0.1f, {1, 2, 3})),
                       note("done")));
    EXPECT_EQ(stepUntil([&] { return !diary.empty(); }), 6);
    // Compared exactly: the end value has to be the target itself, not a sum of increments with
    // its rounding.
    EXPECT_EQ(node->position(), (Vec2{333.3f, -7.7f}));
    EXPECT_EQ(node->scaleY(), 0.84f);
    EXPECT_EQ(node->rotation(), -20);
    EXPECT_EQ(node->opacity(), 200);
    EXPECT_EQ(node->color(), (Color{1, 2, 3}));
    EXPECT_EQ(node->actionCount(), 0u);

    // The first control point equals the start. Halfway through a cubic curve the weights are 1/8,
    // 3/8, 3/8 and 1/8, so the start counts 1/8 + 3/8 = 0.5, the second control point 0.375 and
    // the end 0.125.
    node->run(curveTo(0.5f, node->position(), {0, 800}, {540, 1400}));
    step(15);
    EXPECT_NEAR(node->y(), -7.7f * 0.5f + 800 * 0.375f + 1400 * 0.125f, 0.01);
    step(15);
    EXPECT_EQ(node->position(), (Vec2{540, 1400}));
}

TEST_F(SceneTest, LeftoverTimeGoesToTheNextActionAndTheNextRound)
{
    // A hundred parts of 0.01 s would take a hundred steps if each kept the rest of its step.
    node->run(sequence(repeat(50, sequence(moveBy(0.01f, {1, 0}), moveBy(0.01f, {0, 1}))), note("done")));
    EXPECT_EQ(stepUntil([&] { return !diary.empty(); }), 60);
    EXPECT_EQ(node->position(), (Vec2{50, 50}));

    diary.clear();
    // A delay of 0.025 s is one and a half steps, so 60 steps hold 40 ticks only if the half left
    // over goes into the next round.
    node->run(forever(sequence(delay(0.025f), note("tick"))));
    // An action that takes no time must run once per step; repeating it until the step's time is
    // used up would never end.
    node->run(forever(note("instant")));
    step(60);
    EXPECT_EQ(countContaining(diary, "tick"), 40);
    EXPECT_EQ(countContaining(diary, "instant"), 60);
}

TEST_F(SceneTest, ACallbackMayStopItsActionStartOthersOrRemoveItsNode)
{
    const auto restart = [this](Node* self) {
        // This stops the sequence that is calling it, so "stopped" is never noted. The action
        // started here waits for the next step, which is why the diary is still empty after the
        // first.
        self->stopActions();
        self->run(note("started"));
    };
    node->run(sequence(call(restart), note("stopped")));
    step();
    EXPECT_THAT(diary, IsEmpty());
    step();
    EXPECT_THAT(diary, ElementsAre("started"));

    const std::weak_ptr<Node> watch = node->weak_from_this();
    const auto leave = [](Node* self) {
        self->removeFromParent();
        // The node is already out of the tree here but must still be usable until the callback
        // returns.
        self->setX(1);
    };
    node->add(make<Node>())->run(note("child"));
    node->startLoop([this](float) { diary.emplace_back("loop"); });
    node->run(sequence(call(leave), note("after")));
    node->run(note("other"));
    step();
    // Removal silences the rest of the sequence, the other action, the loop and the child, even
    // within the same step.
    EXPECT_THAT(diary, ElementsAre("started"));
    EXPECT_TRUE(watch.expired());
}

TEST_F(SceneTest, ANodeWaitsForTheRunningSceneAndAUserObjectOutlivesTheTree)
{
    Node* outside = make<Node>();
    const std::weak_ptr<Node> neverAdded = make<Node>()->weak_from_this();
    outside->run(note("ran"));
    outside->observe("news", [this](const std::string& text) { diary.push_back(text); });
    // This keeps the node alive outside the tree through the steps below, while the one that
    // nobody took is released.
    node->setUserObject(outside);
    step(3);
    scenes().notify("news", "early");
    // Neither the action nor the observer is active before the node belongs to the running scene.
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_TRUE(neverAdded.expired());

    root->add(outside);
    step();
    scenes().notify("other news", "other");
    scenes().notify("news", "heard");
    outside->removeFromParent();
    step();
    scenes().notify("news", "late");
    EXPECT_THAT(diary, ElementsAre("ran", "heard"));
    // The user object is still held after leaving the tree, so it can be asked for its parent.
    EXPECT_EQ(node->userObject()->parent(), nullptr);
}

TEST_F(SceneTest, TouchesGoFrontMostFirstWhileListenersComeAndGo)
{
    Listener* front = listener("front", 5);
    listener("hidden")->setVisible(false);
    Listener* removed = listener("removed");
    listener("later");
    // Changes the tree in the middle of handing out a touch: the listener removes itself and one
    // whose turn hasn't come, and adds another at the back.
    front->onBegan = [&] {
        front->removeFromParent();
        removed->removeFromParent();
        listener("added", -1);
    };
    tap(Vec2{1, 1});
    // Higher z comes first, then the later added. The removed ones hear nothing more, the added
    // one gets the end but not the beginning, and an invisible listener is still served.
    EXPECT_THAT(
        diary, ElementsAre("front began", "later began", "hidden began", "later ended", "hidden ended", "added ended"));
}

TEST_F(SceneTest, AFadeEntersAtItsMidpointAndTakesInputAtItsEnd)
{
    listener("old");
    down({1, 1});
    auto* next = make<Scene>();
    next->add(make<Listener>("new", diary))->run(note("entered"));
    scenes().replace(next, 1.0f);
    // The finger was down when the change began, and its release no longer reaches the old scene.
    up({1, 1});
    EXPECT_EQ(stepUntil([&] { return scenes().runningScene() == next; }), 29);
    // The last thing drawn is the fade's cover, fully opaque while the scenes are swapped.
    EXPECT_EQ(runtime().buildFrame(PHONE).vertices().back().opacity, 255);
    step(29);
    back();
    // The new scene's actions already run in the second half of the fade, but this back key is
    // lost; only the next one gets through.
    EXPECT_THAT(diary, ElementsAre("old began", "entered"));
    back();
    EXPECT_EQ(diary.back(), "new back");
}

TEST_F(SceneTest, TheBackgroundCancelsTouchesInProgress)
{
    listener("it");
    down({1, 1});
    runtime().enterBackground();
    runtime().enterForeground();
    // The cancellation has closed the touch, so the late release adds no entry.
    up({1, 1});
    EXPECT_THAT(diary, ElementsAre("it began", "it cancelled"));
}

TEST_F(SceneTest, CapturesAndPostedCallsArriveLaterAndOnlyWhileTheyCan)
{
    const auto report = [this](bool succeeded, const std::string& path) {
        diary.push_back(formatted("%d %s", succeeded, path.c_str()));
    };
    runtime().captureScreen(*root, "a.png", report);
    runtime().captureScreen(*node, "gone.png", report);
    // The node leaves before the step that takes the captures, so its report is never called.
    node->removeFromParent();
    // Joining makes sure that the call is queued before the step; it still runs only within the
    // step, not on the posting thread.
    std::thread([this] { post([this] { diary.emplace_back("posted"); }); }).join();
    EXPECT_THAT(diary, IsEmpty());
    step();
    EXPECT_THAT(diary, ElementsAre("1 " + (dataFolder.path / "a.png").string(), "posted"));

    quit();
    // A call posted after quitting is dropped and must not turn up in the next launch.
    post([this] { diary.emplace_back("too late"); });
    launchEmpty();
    step();
    EXPECT_EQ(diary.back(), "posted");
}

TEST(ViewTest, ConvertsTouchesUnderEachFitOnATallScreen)
{
    // The screen is 1080 by 2160 for a design of 1080 by 1920. NoBorder scales by 2160 / 1920 =
    // 1.125, so 1080 / 1.125 = 960 units are visible and 60 are cut off on each side. FixedHeight
    // makes the design those 960 wide, and FixedWidth keeps scale 1 and grows the height to 2160.
    const struct {
        Fit fit;
        Size design;
        Vec2 topLeft;
        Vec2 bottomRight;
    } cases[] = {
        {Fit::NoBorder, {1080, 1920}, {60, 1920}, {1020, 0}},
        {Fit::FixedHeight, {960, 1920}, {0, 1920}, {960, 0}},
        {Fit::FixedWidth, {1080, 2160}, {0, 2160}, {1080, 0}},
    };
    for (const auto& [fit, design, topLeft, bottomRight] : cases) {
        Headless game({1080, 2160});
        Lines diary;
        Layer* root = game.launchEmpty(fit);
        const Listener* listener = root->add(make<Listener>("it", diary));
        EXPECT_EQ(listener->size(), design);
        const auto landsAt = [&](int finger, Vec2 onScreen) {
            // Screen positions count down from the top, design positions up from the bottom. The
            // first finger is never lifted, so the second touch uses another number.
            runtime().input().touch(TouchPhase::Began, {{finger, onScreen}});
            game.step();
            return listener->lastLocation;
        };
        EXPECT_EQ(landsAt(0, {0, 0}), topLeft);
        EXPECT_EQ(landsAt(1, {1080, 2160}), bottomRight);
    }

    View odd("odd", {1000, 1921});
    odd.setDesignSize({1080, 1920}, Fit::FixedHeight);
    // 1000 * 1920 / 1921 is about 999.48, and the width is rounded up.
    EXPECT_EQ(odd.designSize().width, 1000);
}

TEST(FrameClockTest, StepsSixtyTimesASecondOnAnyDisplay)
{
    for (const int hertz : {30, 60, 144}) {
        FrameClock clock(1.0 / 60, 0);
        // Takes the step due at time 0, so that the loop counts only the 600 after it.
        clock.takeDueSteps(0);
        int steps = 0;
        for (int frame = 1; frame <= 10 * hertz; ++frame) {
            // Frames arrive alternately 1 ms late and early. The last is an early one, at 9.999 s,
            // yet the step due at 10 s must be counted, so the clock has to accept a step slightly
            // ahead of time.
            const int due = clock.takeDueSteps(static_cast<double>(frame) / hertz + (frame % 2 ? 0.001 : -0.001));
            EXPECT_LE(due, hertz == 30 ? 2 : 1);
            steps += due;
        }
        EXPECT_EQ(steps, 600) << hertz;
    }
}

TEST(FrameClockTest, CatchesUpOnlyALittleAndNeverOnTheBackground)
{
    FrameClock clock(1.0 / 60, 0);
    // 5 s would be some 300 steps. Four are given and the rest is forgotten: nothing is due right
    // after, and the next step is a full interval away.
    EXPECT_EQ(clock.takeDueSteps(5), 4);
    EXPECT_EQ(clock.takeDueSteps(5), 0);
    EXPECT_NEAR(clock.timeToNextStep(5), 1.0 / 60, 1e-9);
    // Restarting moves the clock to the present, so the 55 s in between cost a single step instead
    // of a catch-up.
    clock.restart(60);
    EXPECT_EQ(clock.takeDueSteps(60), 1);
}

TEST(RandomTest, IntegersReachBothBoundsAndFloatsNeverTheUpper)
{
    RandomSource source(7);
    std::set<int> seen;
    // With no float between the bounds, about half of all draws round up to the upper one.
    const float high = std::nextafter(1.0f, 2.0f);
    for (int i = 0; i < 500; ++i) {
        seen.insert(source.integer(-2, 1));
        ASSERT_EQ(source.real(1, high), 1.0f);
    }
    EXPECT_THAT(seen, ElementsAre(-2, -1, 0, 1));
}

} // namespace
