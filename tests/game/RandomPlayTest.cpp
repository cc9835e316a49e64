// Seeded random play. VARNOLE_SEED=N VARNOLE_FRAMES=1 replays the session of one seed; a large
// VARNOLE_FRAMES makes it a long run.

#include "Classes/progression/PartsInfoLayer.h"
#include "Classes/progression/PartsLayer.h"
#include "Classes/progression/UpgradeLayer.h"
#include "Classes/shell/EntryPoints.h"
#include "Classes/shell/TitleScene.h"
#include "tests/support/BattlePlayer.h"
#include "tests/support/Setting.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

constexpr int SESSION_FRAMES = 8000;
constexpr int FINGERS = 4;

// The last entry is the number of kinds and must stay last, since the seed is reduced by it.
enum Save { FRESH, RICH, MAXED, DAMAGED, SAVE_KINDS };

// Three screens and four kinds of save share no factor, so twelve seeds in a row meet each pairing
// once. Seed 5 takes the third screen and a RICH save.
constexpr Size SCREENS[] = {{1080, 1920}, {1080, 2400}, {1200, 1920}};
// Written into damaged saves and pushed as items; loading has to bring each of them back into
// range.
constexpr float ODD_FLOATS[] = {0, 1, 2, 1.5f, 0.01f, -3, 1e9f, FLT_MAX, INFINITY, NAN};
constexpr int ODD_INTS[] = {-1, 0, 3, 7, 16, 99, 100000, INT_MAX, INT_MIN};
// The sixth is not valid UTF-8.
constexpr const char* TYPINGS[] = {
    "a", "%s%n", "'; --", "한글", "مرحبا", "\xFF\xC3", "a very long name indeed, and more"};

/// The first saved member that is outside its range, or null.
const char* outOfRange(const GDataClass& data)
{
    // A NaN fails both comparisons and so counts as outside, and a top of FLT_MAX rules out
    // infinity as well.
    const auto within = [](double value, double low, double high) { return value >= low && value <= high; };
    // The evolution is tested first because it is the index into the creature table; the short
    // circuit keeps a bad one from being used. The boss type below works the same way.
    if (!within(data.m_nEvolution, 0, CREATURE_COUNT - 1) ||
        !within(data.m_nLevel, 1, g_GameDB->m_CreatureData[data.m_nEvolution].m_nMaxLevel))
        return "creature";
    if (!within(data.m_nBossType, 0, BOSS_COUNT - 1) ||
        !within(data.m_nBossNowHp, 0, g_GameDB->m_BossData[data.m_nBossType].m_nMaxHp))
        return "boss";
    for (int kind = 0; kind < PARTS_COUNT; ++kind) {
        if (!within(data.m_nPartsRank[kind], 0, PARTS_TOP_RANK) || !within(data.m_nPartsLevel[kind], 1, 15))
            return "gear";
        for (int slot = 0; slot < PARTS_SUB_SLOT_COUNT; ++slot) {
            if (!within(data.m_nPartsSubType[kind][slot], 0, 6) || !within(data.m_nPartsSubLevel[kind][slot], 0, 4) ||
                !within(data.m_fPartsSubValue[kind][slot], 0, FLT_MAX))
                return "sub-option";
        }
    }
    // The gems are unsigned, so spending too many would wrap round to a huge number, which this
    // comparison catches.
    if (data.m_nNut > MAX_NUT || data.m_nNutView > MAX_NUT)
        return "gems";
    if (!within(data.m_fMultiple, 1, INT_MAX) || !within(data.m_fMultipleTime, 0, INT_MAX))
        return "boost";
    if (!within(data.m_fEnergyTime, 0, FLT_MAX) || !within(data.m_fStopTime, 0, FLT_MAX))
        return "timer";
    // The smallest tells for the whole list: one counter that has overflowed into the negative is
    // enough.
    if (std::min({data.m_nStamina, data.m_nBestPower, data.m_nBestCombo, data.m_nBestAtkCount, data.m_nTotalHit,
                  data.m_nTotalTouch, data.m_nComboStreak, data.m_nTutoStep}) < 0)
        return "counter";
    return within(data.m_nSoundType, 0, TOUCH_SOUND_COUNT - 1) ? nullptr : "sound type";
}

/// One restless player on one save.
class Session : public Game {
public:
    // The inverted seed gives the player dice of its own, apart from those of the game. The steps
    // build on each other: enrich() saves a state, damage() spoils rows of that save, and the
    // relaunch makes the game load the result.
    explicit Session(std::uint32_t seed)
        : Game(SCREENS[seed % std::size(SCREENS)], seed), m_save(static_cast<Save>(seed % SAVE_KINDS)), m_whim(~seed)
    {
        if (m_save != FRESH)
            enrich(m_save == MAXED);
        if (m_save == DAMAGED)
            damage();
        relaunch();
    }

    void playFrame()
    {
        // Bursts of frenzy between calm spells, in which slides and dialogs get to finish.
        if (oneIn(120))
            m_patience = pick({2, 6, 20, 40});
        // Chance alone never builds a combo, so one player in five can read the signals.
        if (const auto* battle = find<AtkModeScene>();
            battle && m_skilled && scenes().takesInput() && !popup() && !battle->m_bGameOver && !oneIn(400)) {
            // The player reads the signals in each such frame but presses in only one of three.
            // The one frame in 400 that the condition lets through goes to the random touches
            // instead.
            if (BattlePlayer player(*this); oneIn(3))
                player.queuePress(player.safeLane());
        } else if (oneIn(m_patience)) {
            // Finger 0 gets 13 touches in 16, and each of the others one in 16.
            useFinger(oneIn(4) ? below(FINGERS) : 0);
        }
        // With a patience of 6 and a perseverance of 50 the key comes about once in 300 frames.
        if (oneIn(m_patience * m_perseverance))
            runtime().input().backKey();
        // The reward arrives some frames after the request, and clearing the calls keeps one
        // request from being paid again and again.
        if (host.count("jni_SN_video") > 0 && oneIn(40)) {
            cppRewaredVideo();
            host.calls.clear();
        }
        if (runtime().input().wantsText() && oneIn(20))
            runtime().input().typeText(pick(TYPINGS));
        if (oneIn(60))
            disturb();
        // disturb() may have sent the game to the background, where no frames run until this
        // brings it back.
        if (!scenes().framesRun() && oneIn(5))
            runtime().enterForeground();
        step();
        if (oneIn(20))
            runtime().buildFrame({540, 960});
        // The back key and the answers to dialogs can end the game at any time.
        if (scenes().hasEnded())
            restart();
    }

    /// With nothing but the back key, taps and watched videos, as a player who wants to fight would.
    void findWayIntoBattle()
    {
        // Undoes what the random play may have left behind: a game in the background, fingers held
        // down, and a host that refuses or lacks a call.
        runtime().enterForeground();
        for (int finger = 0; finger < FINGERS; ++finger)
            cancel(finger);
        host.answers.clear();
        host.missing.clear();
        // A battle that was already running does not count; the player has to get from the lobby
        // into a new one.
        bool cameFromLobby = false;
        for (int turn = 0; turn < 3000; ++turn) {
            step(30);
            if (scenes().hasEnded())
                restart();
            // During a change of scene a tap would be lost, so the turn just waits.
            if (!scenes().takesInput() || find<SceneScreen>()->m_nNextScene != SCENE_NONE)
                continue;
            const auto* battle = find<AtkModeScene>();
            // With no dialog and no result on screen, a visible dimmer or a popup flag still set
            // would mean that something was not cleared up.
            if (!popup() && !(battle && battle->m_pResultLayer)) {
                ASSERT_FALSE(find<SceneScreen>()->m_pDim->isVisible()) << "a dimmer is left over";
                ASSERT_FALSE(g_GData->m_bPopupOpen || g_GData->m_bPopupEnd) << "the mailbox is not empty";
            }
            if (battle && cameFromLobby && !popup()) {
                tap(battle->m_pLaneBtn[0]);
                ASSERT_TRUE(battle->m_bRunning);
                return;
            }
            // Stays true once the lobby has been seen. It is set after the battle check, so a
            // battle counts from a later turn on.
            cameFromLobby = cameFromLobby || g_menuScene;
            headForBattle();
        }
        FAIL() << "stuck with: " << testing::PrintToString(texts());
    }

    /// What has been written loads again without anything being clamped.
    void expectSoundSave()
    {
        // Odd values have to be clamped on loading, so sameness cannot be asked of a damaged save.
        if (m_save == DAMAGED)
            return;
        // A copy of the rows. If loading had to clamp one of them, saving would write another
        // value and the comparison would fail.
        const auto written = store.values();
        g_GData->loadDataAll();
        g_GData->saveDataAll();
        EXPECT_EQ(store.values(), written);
    }

private:
    // Gives 0 to count - 1, so the count must be at least 1.
    int below(int count) { return m_whim.integer(0, count - 1); }
    bool oneIn(int count) { return below(count) == 0; }
    template <class T, std::size_t N>
    T pick(const T (&choices)[N])
    {
        return choices[below(N)];
    }

    void enrich(bool maxed)
    {
        GDataClass& data = *g_GData;
        skipTutorials();
        // One rich player in three is put back to the point where the gear tutorial is still to
        // come, and then gets no gear below.
        if (!maxed && oneIn(3)) {
            data.m_nTutoStep = TUTO_WAIT_GEAR;
            data.m_bTutoParts = false;
        }
        data.m_nLanguage = below(LANG_COUNT);
        data.m_nNut = maxed ? MAX_NUT : static_cast<unsigned>(below(MAX_NUT));
        // Must be set before the level, which is taken from the creature that it selects: its top
        // level or one below.
        data.m_nEvolution = maxed ? CREATURE_COUNT - 1 : below(CREATURE_COUNT);
        data.m_nLevel = currentCreature().m_nMaxLevel - below(2);
        data.m_nStamina = below(40);
        data.m_nBossNowHp = below(3000);
        for (int kind = 0; kind < PARTS_COUNT && data.m_nTutoStep == TUTO_DONE; ++kind) {
            data.m_nPartsRank[kind] = maxed ? PARTS_TOP_RANK : below(PARTS_RANK_COUNT);
            data.m_nPartsLevel[kind] = 15 - below(2);
            // The rank is also the number of sub-options, so rank 3 fills slots 0 to 2.
            for (int slot = 0; slot < data.m_nPartsRank[kind]; ++slot)
                data.partsSubNew(kind, slot, below(PARTS_SUB_TYPE_COUNT), below(PARTS_SUB_LEVEL_COUNT), 9);
        }
        if (maxed) {
            // Counters at their limit show whether the next count overflows; outOfRange() would
            // see a negative number.
            data.m_nBestPower = data.m_nTotalHit = data.m_nTotalTouch = data.m_nComboStreak = INT_MAX;
            for (auto& owned : data.m_bMedal)
                std::ranges::fill(owned, true);
        }
        data.saveDataAll();
    }

    void damage()
    {
        for (const auto& [key, value] : store.values()) {
            // Apart from save_key, which is left alone, about one row in four is spoilt. Of those
            // a fifth become up to 399 bytes of broken UTF-8, and the rest are split evenly
            // between odd ints and odd floats.
            if (key == "save_key" || !oneIn(4))
                continue;
            if (oneIn(5))
                store.setString(key, std::string(static_cast<std::size_t>(below(400)), '\xE9'));
            else if (oneIn(2))
                store.setInt(key, pick(ODD_INTS));
            else
                store.setFloat(key, pick(ODD_FLOATS));
        }
    }

    void restart()
    {
        relaunch();
        // The new run knows nothing of touches begun in the old one.
        std::ranges::fill(m_fingers, std::nullopt);
    }

    /// Mostly something that looks like a button.
    Vec2 somewhere()
    {
        // In the lobby half of the touches go to one favourite button, so that a session gets deep
        // into one side screen. A skilled player is left out of this.
        if (g_menuScene && g_menuScene->m_nLayerType == LAYER_NONE && !popup() && !m_skilled && oneIn(2))
            return g_menuScene->m_pMenuLayer->m_pMenuBtn[m_favourite]->position();
        if (const auto* details = find<PartsInfoLayer>(); details && !popup() && oneIn(2))
            return centreOf(details->m_pRefreshBtn[below(PARTS_SUB_SLOT_COUNT)]);
        if (const auto* gear = find<PartsLayer>(); gear && gear->m_bOpen && !popup() && oneIn(4))
            return centreOf(gear->m_pPartsSprite[below(PARTS_COUNT)]);

        std::vector<Node*> targets = all();
        // Keeps visible labels and visible sprites narrower than their texture. Such a sprite
        // shows one frame of a sheet, as buttons do.
        std::erase_if(targets, [](const Node* node) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            const bool isFrame = sprite && sprite->texture() && sprite->width() < sprite->texture()->size.width;
            return !node->isShown() || !(isFrame || dynamic_cast<const TextLabel*>(node));
        });
        // One touch in eight lands anywhere, up to 50 units outside the screen. The test for an
        // empty list also protects the index below.
        if (targets.empty() || oneIn(8))
            return {m_whim.real(-50, winWidth() + 50), m_whim.real(-50, winHeight() + 50)};
        // The front-most are a dialog's.
        const int count = static_cast<int>(targets.size());
        // Half of the time the choice is among the last eight: of 30 targets, numbers 22 to 29.
        return centreOf(targets[static_cast<std::size_t>(count - 1 - below(oneIn(2) ? count : std::min(count, 8)))]);
    }

    void useFinger(int id)
    {
        // An empty entry means that the finger is up. A touch that begins is held one time in
        // three and otherwise ends in the same call, as a tap. A held finger moves one time in
        // three and is lifted otherwise.
        std::optional<Vec2>& finger = m_fingers[id];
        if (!finger) {
            finger = somewhere();
            queueTouch(TouchPhase::Began, {{id, *finger}});
            if (oneIn(3))
                return; // held
        } else if (oneIn(3)) {
            finger = *finger + Vec2{m_whim.real(-40, 40), m_whim.real(-150, 150)};
            return queueTouch(TouchPhase::Moved, {{id, *finger}});
        }
        // Ends where the finger was last, and one time in fifteen as a touch that the system takes
        // away.
        queueTouch(oneIn(15) ? TouchPhase::Cancelled : TouchPhase::Ended, {{id, *finger}});
        finger.reset();
    }

    /// What the host, the keyboard and the device may do at any moment.
    void disturb()
    {
        // Only the chosen entry runs. The pushed item is recognised below by its position, 2, so a
        // new entry belongs after it or that number has to change.
        const std::function<void()> disturbances[] = {
            [] { cppRewaredVideo(); },
            [] { callCppCallback(); },
            [this] { cppPushItem(below(3) - 1, pick(ODD_FLOATS), pick(ODD_FLOATS)); },
            [this] { runtime().input().typeText(pick(TYPINGS)); },
            [this] { runtime().input().composeText(pick(TYPINGS)); },
            [] { runtime().input().backspace(); },
            [] { runtime().enterBackground(); },
            [this] { renderer.capturesSucceed = oneIn(2); },
            [this] { host.answers["jni_SN_isVideo"] = !oneIn(4); },
            [this] { host.missing = {oneIn(6) ? "getJavaActivity" : ""}; },
            [this] { forget(); },
        };
        // A boost never gets shorter, so most sessions go without pushed ones and can use the shop.
        const int chosen = below(std::size(disturbances));
        if (chosen != 2 || oneIn(10))
            disturbances[chosen]();
    }

    void headForBattle()
    {
        // Makes one move per call, and the order of the cases matters: dialogs with an answer of
        // their own come before the general back key, and the title before the case of a missing
        // lobby.
        const int dialog = popup() ? popup()->m_nPopupId : -1;
        if (dialog == POPUP_BATTLE_PAUSE) {
            tap(popup()->m_pBtn[ANSWER_SECOND]);
        } else if ((dialog == POPUP_POISON_VIDEO || dialog == POPUP_REST_VIDEO) && popup()->m_bVideoReady) {
            // Answers and then reports the video as watched. Without a ready video the dialog
            // falls through to the back key.
            answer(ANSWER_FIRST);
            cppRewaredVideo();
        } else if (const auto* title = find<TitleScene>(); title && !popup()) {
            tap(title->m_pStartBtn);
        } else if (popup() || !g_menuScene) {
            back();
        } else if (g_menuScene->m_nLayerType == LAYER_NONE) {
            const MenuLayer* panel = g_menuScene->m_pMenuLayer;
            // The tutorial's hand is mirrored when it points at the level-up button; the player
            // follows it there, since it is that tutorial's next step.
            const bool pointsAtLevelUp = panel->m_pTutoHand && panel->m_pTutoHand->isMirrored();
            tap(pointsAtLevelUp ? panel->m_pMenuBtn[LAYER_UPGRADE] : panel->m_pNormalBtn);
        } else if (g_menuScene->m_nLayerType == LAYER_UPGRADE && g_menuScene->m_pUpgradeLayer->m_pTutoHand) {
            tap(g_menuScene->m_pUpgradeLayer->m_pUpgradeBtn);
        } else {
            back();
        }
    }

    Save m_save;
    // Declared before the members below, whose initial values are already drawn from it.
    RandomSource m_whim;
    // Where each finger rests, or empty while it is up.
    std::optional<Vec2> m_fingers[FINGERS];
    int m_patience = 6;
    int m_perseverance = pick({12, 50, 200}); ///< touches for each back key
    // Gear is listed twice and so is the favourite of one player in three.
    int m_favourite = pick({LAYER_PARTS, LAYER_PARTS, LAYER_UPGRADE, LAYER_SHOP, LAYER_BOSS, LAYER_MEDAL});
    bool m_skilled = oneIn(5);
};

TEST(RandomPlayTest, NothingCrashesLeavesItsRangeOrTrapsThePlayer)
{
    auto seed = static_cast<std::uint32_t>(setting("VARNOLE_SEED", 1));
    // By default this plays 16 sessions with the seeds 1 to 16. The count goes up by whole
    // sessions, so a setting of 1 still plays one in full.
    for (int played = 0; played < setting("VARNOLE_FRAMES", 16 * SESSION_FRAMES); played += SESSION_FRAMES, ++seed) {
        // Beforehand, because a sanitizer ends the program on the spot.
        std::fprintf(stderr, "VARNOLE_SEED=%u\n", seed);
        Session session(seed);
        for (int frame = 0; frame < SESSION_FRAMES; ++frame) {
            session.playFrame();
            // Checked after each frame, so the message names the frame that broke the value. The
            // state is read through the global each time, as a restart may have come between.
            ASSERT_STREQ(outOfRange(*g_GData), nullptr) << "seed " << seed << ", frame " << frame;
        }
        ASSERT_NO_FATAL_FAILURE(session.findWayIntoBattle()) << "seed " << seed;
        session.expectSoundSave();
    }
}

} // namespace
