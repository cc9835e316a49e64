/*
 * Sends letter keys to touchLaneOfKey() and reads back from the battle scene which lanes are held.
 * The keys act as touches on the lanes, so they depend on the battle mode, on the scene that is
 * running and on whether it takes input. send() presses or releases several keys within one step
 * and reports the lanes after it.
 */
#include "host/desktop/LaneKeys.h"

#include "Classes/battle/AtkModeScene.h"
#include "tests/support/Game.h"

#include <gtest/gtest.h>

using desktop::touchLaneOfKey;

namespace {

/// On a small, tall screen, where design and screen coordinates differ.
class LaneKeysTest : public testing::Test, protected Game {
protected:
    LaneKeysTest() : Game({540, 1200}) { skipTutorials(); }

    /// All in one step. Returns the lanes that are held after it, such as "0 3 ".
    std::string send(std::string_view letters, bool down)
    {
        for (const char letter : letters)
            touchLaneOfKey(letter, down);
        step();
        std::string held;
        // The scene is looked up anew because the step may have ended it; outside a battle the
        // result is empty.
        for (int lane = 0; find<AtkModeScene>() && lane < LANE_COUNT; ++lane) {
            if (find<AtkModeScene>()->m_pPressedBtn[lane])
                held += formatted("%d ", lane);
        }
        return held;
    }
};

TEST_F(LaneKeysTest, EachKeyHoldsItsLane)
{
    // A hard battle has a lane for each of the four keys. A normal one has two, so "d" and "f"
    // share lane 0, and "j" and "k" share lane 1.
    const struct {
        int mode;
        const char* key;
        const char* held;
    } cases[] = {
        {BATTLE_HARD, "d", "0 "},   {BATTLE_HARD, "f", "1 "},   {BATTLE_HARD, "j", "2 "},
        {BATTLE_HARD, "k", "3 "},   {BATTLE_NORMAL, "d", "0 "}, {BATTLE_NORMAL, "f", "0 "},
        {BATTLE_NORMAL, "j", "1 "}, {BATTLE_NORMAL, "k", "1 "}, {BATTLE_HARD, "g", ""},
    };
    for (const auto& [mode, key, held] : cases) {
        toBattle(mode);
        EXPECT_EQ(send(key, true), held) << key;
        EXPECT_EQ(send(key, false), "") << key;
    }
}

TEST_F(LaneKeysTest, KeysAreFingersOfTheirOwn)
{
    toBattle(BATTLE_HARD);
    AtkModeScene* battle = find<AtkModeScene>();
    send("d", true);
    // Whatever that press has hit, the next is taken.
    battle->m_bGameOver = battle->m_pTimeGage->m_bBomb = false;
    EXPECT_EQ(send("k", true), "0 3 ");
    EXPECT_EQ(send("d", false), "3 ");
}

TEST_F(LaneKeysTest, KeysTouchNothingOutsideABattleAndDoNotStick)
{
    toBattle(BATTLE_HARD);
    send("d", true);
    find<AtkModeScene>()->m_nNextScene = SCENE_MENU;
    // From here the scene is changing and takes no input, so the "f" below must not be left held.
    stepUntil([] { return !scenes().takesInput(); });
    send("f", true);

    awaitScene<MenuScene>();
    forget();
    send("jk", true);
    send("dfjk", false);
    EXPECT_EQ(audio.effects, Lines{});

    toBattle(BATTLE_HARD);
    // Neither "d" nor "f" from the first battle is still down, or the result would name more than
    // lane 0.
    EXPECT_EQ(send("d", true), "0 ");
}

} // namespace
