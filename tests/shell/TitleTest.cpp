/*
 * Follows the title scene from its splash through the start button and the exit dialog to the
 * lobby. Input is ignored until the splash has finished, so most tests skip it first. The start
 * button only sets m_nNextScene; the change of scene comes some frames later and is followed by a
 * fade during which no input is taken. Relaunching is used to see what the title makes of saved
 * options and gear.
 */
#include "Classes/shell/TitleScene.h"
#include "tests/support/Game.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

constexpr Vec2 START{540, 250};

class TitleTest : public testing::Test, protected Game {
protected:
    static TitleScene* title() { return find<TitleScene>(); }

    void skipSplash()
    {
        stepUntil([] { return title()->m_nLogoStep == TitleScene::LOGO_DONE; });
        // Drops what the splash recorded, so tests can compare whole lists of sounds and host
        // calls from here on.
        forget();
    }
};

TEST_F(TitleTest, TheSplashPlaysItsStripAndFadesAndTakesNoInput)
{
    EXPECT_EQ(audio.music, "sound/bg_mainlobby.mp3");
    EXPECT_EQ(audio.musicVolume, 0);

    step(77);
    EXPECT_FALSE(title()->m_pLogoAni->isVisible());
    std::vector<float> frames;
    for (int i = 0; i < 8; ++i) {
        step();
        // The pictures of the strip are 156 wide, so the division gives the index of the one
        // shown: a new one each frame, with the last, 6, held.
        frames.push_back(title()->m_pLogoAni->textureRect().x / 156);
    }
    EXPECT_EQ(frames, (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 6}));
    EXPECT_TRUE(title()->m_pLogoAni->isVisible());

    // The tap and the key come in the middle of the splash. They take three frames, so the popup
    // call is expected on frame 77 + 8 + 3 + 69 + 1 = 158.
    tap(START);
    back();
    step(69);
    EXPECT_EQ(host.count("jni_IGA_popup"), 0);
    step();
    EXPECT_EQ(host.count("jni_IGA_popup"), 1);
    EXPECT_EQ(title()->m_pSplashBg->opacity(), 0);
    EXPECT_EQ(audio.effects, Lines{"sound/logo_lick.mp3"});
    EXPECT_EQ(title()->m_nNextScene, SCENE_NONE);
    EXPECT_FALSE(popup());
}

TEST_F(TitleTest, TheSavedOptionsSetTheNotificationsAndTheLobbysVolume)
{
    for (const bool on : {false, true}) {
        // The call takes no value and flips the saved option, so the first round switches both off
        // and the second switches them on again.
        g_GData->saveOptFlag(OPT_PUSH);
        g_GData->saveOptFlag(OPT_BGM);
        forget();
        relaunch();
        EXPECT_EQ(host.calls, (Lines{"getJavaActivity", on ? "jni_IGA_pushon" : "jni_IGA_pushoff"}));
        skipSplash();
        tap(START);
        awaitScene<MenuScene>();
        EXPECT_EQ(audio.music, "sound/bg_mainlobby.mp3");
        EXPECT_EQ(audio.musicVolume, on ? 0.6f : 0);
    }
}

TEST_F(TitleTest, StartLeavesOnTheSeventhFrameThroughASecondOfFade)
{
    skipSplash();
    down(START);
    EXPECT_EQ(title()->m_pStartBtn->textureRect().x, 1080);
    EXPECT_EQ(audio.effects, Lines{"sound/ui_btn1.mp3"});
    // The edge still counts as the button: 394 is inside, while 396 in the next test is outside.
    up({0, 394}); // the button's very corner
    back();
    EXPECT_FALSE(popup());
    // The release and the back key were the first two frames, these are the next four, and the
    // scene changes on the seventh.
    step(4);
    EXPECT_FALSE(g_menuScene);
    step();
    EXPECT_TRUE(g_menuScene);
    EXPECT_EQ(stepUntil([] { return scenes().takesInput(); }), 60);
    // After the fade the lobby is the one scene left.
    EXPECT_EQ(find<SceneScreen>(), g_menuScene);
}

TEST_F(TitleTest, OnlyTheFirstFingerLandingAndLiftingOnTheButtonStarts)
{
    skipSplash();
    down(START);
    up({540, 396});
    EXPECT_EQ(title()->m_pStartBtn->textureRect().x, 0);
    down(START);
    cancel();
    EXPECT_EQ(title()->m_pStartBtn->textureRect().x, 0);
    // A first finger that rests beside the button blocks the second one here, unlike in a dialog.
    down({540, 1000});
    down(START, 1);
    up(START, 1);
    up(START);
    EXPECT_EQ(title()->m_nNextScene, SCENE_NONE);
}

TEST_F(TitleTest, TheExitDialogEndsTheGameOnlyOnYes)
{
    skipSplash();
    back();
    EXPECT_EQ(popup()->m_pText->text(), "Do you want to exit?");
    // The session is ended as soon as the question appears, before it is answered. Each refusal
    // therefore has to start it again, which the counts below follow.
    EXPECT_EQ(host.calls, (Lines{"getJavaActivity", "jni_IGA_endSession"}));
    step(18);
    EXPECT_EQ(title()->m_pDim->opacity(), 200);
    // The button lies under the dialog and must not react, not even with its sound.
    tap(START);
    EXPECT_THAT(audio.effects, IsEmpty());
    answer(ANSWER_SECOND);
    EXPECT_FALSE(title()->m_pDim->isVisible());

    back();
    // The second key closes the dialog that the first one opened, and counts as a refusal.
    back();
    stepUntil([] { return !popup(); });
    EXPECT_EQ(host.count("jni_IGA_startSession"), 2);
    EXPECT_FALSE(scenes().hasEnded());

    back();
    answer(ANSWER_FIRST);
    EXPECT_TRUE(scenes().hasEnded());
    EXPECT_EQ(host.count("jni_IGA_startSession"), 2);
}

TEST_F(TitleTest, StartHeldAcrossTheBackKeyOnlyComesUp)
{
    skipSplash();
    down(START);
    // The dialog opens while the finger is still on the button, so the release may only restore
    // the picture.
    back();
    up(START);
    EXPECT_EQ(title()->m_pStartBtn->textureRect().x, 0);
    EXPECT_EQ(title()->m_nNextScene, SCENE_NONE);

    answer(ANSWER_SECOND);
    tap(START);
    EXPECT_EQ(title()->m_nNextScene, SCENE_MENU);
}

TEST_F(TitleTest, ADialogThatGoesDownWithTheSceneLeavesNothingInTheMailbox)
{
    skipSplash();
    back();
    // An answer is planted that would make the lobby ask for a video. Leaving the title with its
    // dialog open has to clear it before the lobby can read it.
    g_GData->m_nPopupType = POPUP_REST_VIDEO;
    g_GData->m_bPopupEnd = true;
    title()->m_nNextScene = SCENE_MENU;
    awaitScene<MenuScene>();
    EXPECT_FALSE(g_GData->m_bPopupOpen);
    EXPECT_EQ(host.count("jni_SN_video"), 0);
}

TEST_F(TitleTest, TheBackKeyDoesNoHarmWhenTheOpenDialogIsNotThere)
{
    skipSplash();
    // The flag claims an open dialog although none exists, so the key finds nothing to close and
    // must not open the exit question either.
    g_GData->m_bPopupOpen = true;
    back();
    EXPECT_FALSE(popup());
}

TEST_F(TitleTest, RaisedGearEndsTheTutorialWithoutSaving)
{
    EXPECT_EQ(g_GData->m_nTutoStep, TUTO_START);
    g_GData->partsUp(PARTS_SWORD);
    relaunch();
    EXPECT_EQ(g_GData->m_nTutoStep, TUTO_DONE);
    // The tutorial is ended in memory only; the saved step remains at the start.
    EXPECT_EQ(savedInt(SAVE_TUTO_STEP), TUTO_START);
}

} // namespace
