/*
 * Opens dialogs over the lobby and checks their timing, their touches and the answer they leave
 * behind. A dialog takes ten frames to come in and ten to go out; after that its type and result
 * stay in the shared game data until takeAnswer is called with the matching type, which hands the
 * result out once and clears it. Input helpers such as down, up and back use up a frame each, so
 * they count towards these times. The later tests go through the variants: video offers, lists,
 * tables, tutorials and new options.
 */
#include "tests/support/Game.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

// The windows are 840 wide, so their bottom edge is at 540.
constexpr float BOTTOM_EDGE = 540;
// The right button is m_pBtn[0] and gives ANSWER_FIRST, the left one is m_pBtn[1] and gives
// ANSWER_SECOND.
constexpr Vec2 RIGHT_BUTTON{720, BOTTOM_EDGE + 125};
constexpr Vec2 LEFT_BUTTON{360, BOTTOM_EDGE + 125};

/// Dialogs over the lobby. No screen there takes their answers, so these stay in the mailbox.
class PopupTest : public testing::Test, protected Game {
protected:
    PopupTest()
    {
        skipTutorials();
        toLobby();
    }

    static PopupLayer* open() { return g_menuScene->openPopup(); }

    static PopupLayer* ask()
    {
        open()->setPopup(POPUP_BATTLE_PAUSE, WIN_SIZE_SMALL, "Well?", 2, "No", "Yes");
        return popup();
    }

    int awaitAnswer()
    {
        // Waits until no dialog is left at all, so with two of them stacked it would wait for
        // both.
        stepUntil([] { return !popup(); }, 30);
        return g_GData->m_nPopupResult;
    }
};

TEST_F(PopupTest, TenFramesInTenFramesOutThenTheAnswerWaitsForItsOwner)
{
    const PopupLayer* dialog = ask();
    EXPECT_TRUE(g_GData->m_bPopupOpen);
    EXPECT_EQ(stepUntil([dialog] { return dialog->m_bOpened; }), 10);
    EXPECT_EQ(dialog->scale(), 1);

    // The sound and the pressed picture come with the finger going down; the answer comes with the
    // release.
    down(LEFT_BUTTON);
    EXPECT_EQ(dialog->m_pBtn[1]->textureRect().x, 337);
    EXPECT_EQ(audio.effects, Lines{"sound/ui_btn2.mp3"});
    up(LEFT_BUTTON);
    // The left button has already been released and the dialog is closing, so this tap must not
    // replace its answer.
    tap(RIGHT_BUTTON); // too late
    // The release and the late tap have taken three of the ten closing frames; these six make
    // nine, and the next step is the tenth.
    step(6);
    EXPECT_FALSE(g_GData->m_bPopupEnd);
    step();
    EXPECT_FALSE(popup());
    EXPECT_FALSE(g_GData->m_bPopupOpen);

    // Nobody in the lobby asks for this type, so the answer must still be there after several
    // frames.
    step(5);
    EXPECT_EQ(g_GData->m_nPopupType, POPUP_BATTLE_PAUSE);
    EXPECT_EQ(g_menuScene->takeAnswer(POPUP_BATTLE_PAUSE), ANSWER_SECOND);
    // The first call emptied the mailbox, so a second one finds nothing, not the same answer
    // again.
    EXPECT_EQ(g_menuScene->takeAnswer(POPUP_BATTLE_PAUSE), std::nullopt);
    EXPECT_EQ(g_GData->m_nPopupResult, ANSWER_NONE);
    EXPECT_FALSE(g_menuScene->m_pDim->isVisible());
    EXPECT_EQ(g_menuScene->m_pDim->opacity(), 0);
}

TEST_F(PopupTest, PressesThatComeEarlySlideOffAreCancelledOrAreSecondAnswerNothing)
{
    const PopupLayer* dialog = ask();
    // This press begins while the dialog is still coming in. It isn't picked up later, even though
    // it is released on the button once the dialog is open.
    down(RIGHT_BUTTON);
    step(10);
    up(RIGHT_BUTTON);

    down(RIGHT_BUTTON);
    // The first finger holds the right button, so the second one is ignored, and the first then
    // lifts over the left button, where it did not land.
    down(LEFT_BUTTON, 1);
    up(LEFT_BUTTON, 1);
    up(LEFT_BUTTON);
    down(RIGHT_BUTTON);
    cancel();
    EXPECT_FALSE(dialog->m_bClosing);
    EXPECT_EQ(dialog->m_pBtn[0]->textureRect().x, 0);

    // Unlike on a screen, a finger that rests on nothing is not in the way.
    down({540, 1500}, 1);
    tap(RIGHT_BUTTON);
    EXPECT_EQ(awaitAnswer(), ANSWER_FIRST);
}

TEST_F(PopupTest, BetweenTheBackKeyAndAButtonTheLaterOneAnswers)
{
    ask();
    back();
    // The key itself took one frame, which makes twenty in all: ten to finish coming in and ten to
    // go out.
    EXPECT_EQ(stepUntil([] { return !popup(); }), 19) << "the pop-in finishes first";
    EXPECT_EQ(g_GData->m_nPopupResult, ANSWER_NONE);

    ask();
    step(10);
    down(LEFT_BUTTON);
    // The key comes while the button is held, and the release after it still counts, so the
    // button's answer wins.
    back();
    up(LEFT_BUTTON);
    EXPECT_EQ(awaitAnswer(), ANSWER_SECOND);

    ask();
    step(10);
    tap(LEFT_BUTTON);
    // The other way round, the key comes after the release and wipes out the answer already given,
    // although the dialog is on its way out.
    back();
    EXPECT_EQ(awaitAnswer(), ANSWER_NONE);
}

TEST_F(PopupTest, StackedDialogsKeepTheScreenShutUntilTheLastHasGone)
{
    const PopupLayer* lower = ask();
    ask();
    back();
    // Together with the frame of the key these are the upper dialog's twenty frames, and the lower
    // one is on top again.
    step(19);
    EXPECT_EQ(popup(), lower);
    // Taking the upper dialog's answer must not lift the dimming or free the screen while the
    // lower one is open.
    g_menuScene->takeAnswer(POPUP_BATTLE_PAUSE);
    EXPECT_TRUE(g_GData->m_bPopupOpen);
    EXPECT_TRUE(g_menuScene->m_pDim->isVisible());

    back();
    awaitAnswer();
    g_menuScene->takeAnswer(POPUP_BATTLE_PAUSE);
    EXPECT_FALSE(g_GData->m_bPopupOpen);
    EXPECT_FALSE(g_menuScene->m_pDim->isVisible());
}

TEST_F(PopupTest, AnOfferWithoutAVideoCanOnlyBeClosed)
{
    for (const bool ofSubOption : {false, true}) {
        if (ofSubOption)
            open()->setPopup_ChangeSubOption(PARTS_HELM, 0, 1, false);
        else
            open()->setAdPopup(POPUP_BOSS_CHANGE, WIN_SIZE_SMALL, "", false);
        EXPECT_EQ(popup()->m_pBtnLabel[0]->text(), "No ADs");
        // Grey marks the button as dead; the tap below must make no sound and leave the dialog
        // open.
        EXPECT_EQ(popup()->m_pBtn[0]->color(), (Color{100, 100, 100}));
        step(10);
        forget();
        tap(RIGHT_BUTTON);
        EXPECT_THAT(audio.effects, IsEmpty());
        tap(LEFT_BUTTON);
        EXPECT_EQ(awaitAnswer(), ANSWER_SECOND);
    }
}

TEST_F(PopupTest, TheListsMarkTheCurrentChoiceAndAnswerByPlace)
{
    g_GData->m_nLanguage = LANG_ARA;
    open()->setPopup_Language();
    EXPECT_EQ(popup()->m_pLangLabel[LANG_ARA]->color(), YELLOW);
    EXPECT_EQ(popup()->m_pLangLabel[LANG_ENG]->color(), WHITE);
    step(10);
    // A press that ends on the neighbouring entry chooses neither. Unlike the buttons, the entries
    // make their sound only when a choice is made.
    down({310, BOTTOM_EDGE + 500});
    up({540, BOTTOM_EDGE + 500}); // on its neighbour
    EXPECT_THAT(audio.effects, IsEmpty());
    tap({310, BOTTOM_EDGE + 360});
    EXPECT_EQ(audio.effects, Lines{"sound/ui_toggle.mp3"});
    // Answers from a list are the index plus 1.
    EXPECT_EQ(awaitAnswer(), 1 + LANG_TAI);

    g_GData->m_nSoundType = TOUCH_SOUND_DRUM;
    open()->setPopup_SoundType();
    EXPECT_EQ(popup()->m_pSoundLabel[TOUCH_SOUND_DRUM]->color(), YELLOW);
    step(10);
    tap({710, BOTTOM_EDGE + 410});
    EXPECT_EQ(awaitAnswer(), 1 + TOUCH_SOUND_GUN);
}

TEST_F(PopupTest, TheTablesAndTutorialsShowTheirTextsAndCloseOnTheirOneButton)
{
    const std::tuple<void (PopupLayer::*)(), int, Lines> cases[] = {
        {&PopupLayer::setPopup_Ratings,
         POPUP_COMBO_RATINGS,
         {"Combo Class", "9999", "8888 - 9998", "7777 - 8887", "6666 - 7776", "5555 - 6665", "4444 - 5554",
          "3333 - 4443", "2222 - 3332", "1111 - 2221", "0 - 1110", "Confirm"}},
        {&PopupLayer::setPopupTutoBattle,
         POPUP_TUTO_BATTLE,
         {"Confirm", "The signal to attack", "The signal to avoid", "Touch button"}},
        {&PopupLayer::setPopupTutoParts,
         POPUP_TUTO_PARTS,
         {"Confirm", "Description of ability", "Play time", "increase play time of battle", "Hit recovery",
          "decreases delay time", "Critical Rate", "increase signal of dobule damage", "Stamina",
          "increases Max of stamina", "Sub attack rate", "increase rate of Master's attack", "Sub power",
          "Master's power"}},
    };
    for (const auto& [variant, id, shown] : cases) {
        (open()->*variant)();
        // The complete list of texts is compared, so an additional or missing label fails as well
        // as a wrong one.
        EXPECT_EQ(texts(popup()), shown);
        step(10);
        tap({540, BOTTOM_EDGE + 125});
        awaitAnswer();
        // The answers are left in the mailbox here, and each dialog overwrites the type of the one
        // before.
        EXPECT_EQ(g_GData->m_nPopupType, id);
    }
    // Collected over all three dialogs: every text they looked up must have been found.
    EXPECT_EQ(missingLines, Lines{});
}

TEST_F(PopupTest, ASubOptionReadsAsOneCentredLineInItsGradesColour)
{
    // The value 12.9 is shown with three decimals and a percent sign for some kinds and cut down
    // to 12 for others. Grade 5, like grade 0, is shown in white.
    const struct {
        int type;
        int grade;
        const char* name;
        const char* value;
        Color color;
    } cases[] = {
        {PARTS_SHOULDER, 0, "Play time", "12.900%", WHITE},
        {PARTS_ARMOR, 1, "Stamina", "12", {100, 255, 0}},
        {PARTS_DAGGER, 4, "Sub attack rate", "12.900%", {255, 100, 0}},
        {UPGRADE_CREATURE, 5, "Power", "12", WHITE},
    };
    for (const auto& option : cases) {
        open()->setPopup_NewSubOption(option.type, option.grade, 12.9f);
        const TextLabel* name = popup()->m_pOptName;
        const TextLabel* value = popup()->m_pOptValue;
        EXPECT_EQ(texts(popup()), (Lines{"Confirm", "New option", option.name, option.value}));
        EXPECT_EQ(name->color(), option.color);
        EXPECT_FLOAT_EQ(value->x(), name->x() + name->width() + 10);
        // On a width of 1,080 this means equal margins: what is left of the name equals what is
        // right of the value.
        EXPECT_FLOAT_EQ(name->x() + value->x() + value->width(), 1080);
        answer(ANSWER_FIRST);
    }
}

} // namespace
