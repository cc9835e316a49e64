/*
 * Drives the options screen with simulated taps and checks the saved flags, the sounds, the host
 * calls and the texts that follow. The fixture enters the lobby, opens the screen and clears the
 * recordings, so a test sees just the effects of its own input. Taps go to fixed positions, while
 * results are read from the layer's nodes and the recorded saves.
 */
#include "Classes/lobby/OptLayer.h"
#include "Classes/shell/TitleScene.h"
#include "tests/lobby/Lobby.h"

using testing::IsEmpty;

namespace {

constexpr Vec2 LANGUAGE{320, 510};
constexpr Vec2 SOUND_TYPE{760, 510};
constexpr Vec2 CONTACT{320, 310};
constexpr Vec2 MORE_GAMES{760, 310};
constexpr Vec2 RESET{260, 160};

// The switches form one column going down by 140 per option index: option 2 sits at 1260 - 280 =
// 980.
constexpr Vec2 switchOf(int option)
{
    return {800, 1260 - 140 * static_cast<float>(option)};
}

class OptionsTest : public Lobby {
protected:
    OptionsTest()
    {
        enter();
        openSideScreen(LAYER_OPT);
        forget();
    }

    Sprite* toggle(int option) const { return lobby->m_pOptLayer->m_pOnOffBatch->childWithTag<Sprite>(option); }
    bool showsOn(int option) const { return toggle(option)->textureRect().x == 0; }
};

TEST_F(OptionsTest, EachSwitchFlipsShowsAndSavesItsOwnFlag)
{
    for (int option = 0; option < OPT_COUNT; ++option) {
        const bool isLowSpec = option == OPT_EFFECT;
        // The flags start out on, so the first tap has to save false and the second true.
        for (const bool flag : {false, true}) {
            forget();
            tap(switchOf(option));
            EXPECT_EQ(store.flushes, std::vector<Lines>{{formatted("save_%d", option)}});
            EXPECT_EQ(savedInt(option), flag);
            // The effects switch shows the opposite of its flag: with the flag false, false !=
            // true makes it read as on.
            EXPECT_EQ(showsOn(option), flag != isLowSpec);
            // Only the tap that turns the sound off is silent, because the new flag already
            // applies to its own click.
            EXPECT_EQ(audio.effects, option == OPT_SOUND && !flag ? Lines{} : Lines{"sound/ui_toggle.mp3"});
        }
    }
}

TEST_F(OptionsTest, MusicEffectsAndNotificationsFollowAtOnce)
{
    for (const bool on : {false, true}) {
        forget();
        for (const int option : {OPT_BGM, OPT_EFFECT, OPT_PUSH})
            tap(switchOf(option));
        EXPECT_EQ(audio.music, "sound/bg_mainlobby.mp3");
        EXPECT_EQ(audio.musicVolume, on ? 0.6f : 0);
        EXPECT_EQ(all<ParticleEffect>().size(), on ? 2u : 0u);
        EXPECT_EQ(host.calls, (Lines{"getJavaActivity", on ? "jni_IGA_pushon" : "jni_IGA_pushoff"}));
    }
}

TEST_F(OptionsTest, ASwitchThatIsLeftOrHeldWhileThePanelClosesOnlyShrinksBack)
{
    down(switchOf(OPT_BGM));
    step(6);
    EXPECT_FLOAT_EQ(toggle(OPT_BGM)->scale(), 1.1f);
    // The finger lifts over another switch, so neither of the two may flip.
    up(switchOf(OPT_SOUND));

    down(switchOf(OPT_BGM));
    // Closing starts with the finger still down; the release then arrives during the slide and
    // must save nothing.
    back();
    up(switchOf(OPT_BGM));
    step(SLIDE_FRAMES);
    EXPECT_EQ(toggle(OPT_BGM)->scale(), 1);
    EXPECT_THAT(store.flushes, IsEmpty());
}

TEST_F(OptionsTest, MailAndTheWebPageGoToTheHost)
{
    tap(CONTACT);
    tap(MORE_GAMES);
    EXPECT_THAT(host.calls, testing::ElementsAre("sendMail", testing::StartsWith("openURL(http")));
    EXPECT_EQ(audio.effects, Lines(2, "sound/ui_btn2.mp3"));
}

TEST_F(OptionsTest, TheListsChangeNothingUnlessAnOptionIsTapped)
{
    for (const Vec2 button : {LANGUAGE, SOUND_TYPE}) {
        tap(button);
        answer(ANSWER_FIRST);
        tap(button);
        back();
        stepUntil([] { return !popup(); });
        EXPECT_FALSE(lobby->m_pDim->isVisible());
    }
    EXPECT_THAT(store.flushes, IsEmpty());

    for (const int set : {TOUCH_SOUND_SWORD, TOUCH_SOUND_PUNCH}) {
        tap(SOUND_TYPE);
        choose(popup()->m_pSoundLabel[set]);
        EXPECT_EQ(savedInt(SAVE_SOUND_TYPE), set);
    }
}

TEST_F(OptionsTest, ANewLanguageReachesEveryWordOfThePanelAndTheLobby)
{
    const std::size_t labels = all<TextLabel>().size();
    tap(LANGUAGE);
    choose(popup()->m_pLangLabel[LANG_KOR]);
    EXPECT_EQ(savedInt(SAVE_LANGUAGE), LANG_KOR);
    EXPECT_EQ(all<TextLabel>().size(), labels);
    // Two Latin letters in a row would betray a word left untranslated, while digits and single
    // letters pass.
    for (const TextLabel* label : all<TextLabel>())
        EXPECT_THAT(label->text(), testing::Not(testing::ContainsRegex("[A-Za-z]{2}")));

    closeSideScreen();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"일반", "어려움", "전투력"}));
    EXPECT_EQ(std::ranges::count(texts(), "신규"), 1) << "only the bestiary's badge is on";
}

TEST_F(OptionsTest, ResetWipesTheSaveAndShowsTheTitleInTheDevicesLanguage)
{
    g_GData->getNut(5000);
    tap(RESET);
    EXPECT_EQ(popup()->m_pText->text(), "Unable to restore. Reset data?");
    answer(ANSWER_SECOND);
    // The second answer declines, so the 5000 nuts survive; only the first answer wipes them.
    EXPECT_EQ(savedInt(SAVE_NUT), 5000);

    // Set before the reset, because the title takes its language from the host once the saved one
    // is gone.
    host.answers["jni_getLanguage"] = LANG_SPN;
    tap(RESET);
    answer(ANSWER_FIRST);
    EXPECT_FALSE(g_menuScene);
    EXPECT_EQ(awaitScene<TitleScene>()->m_pStartLabel->text(), "Jugar");
    EXPECT_EQ(savedInt(SAVE_NUT), 0);
    EXPECT_EQ(g_GData->m_nNutView, 0u);
    EXPECT_EQ(g_GData->m_nTutoStep, TUTO_START);
}

} // namespace
