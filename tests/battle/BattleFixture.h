#pragma once

#include "tests/support/BattlePlayer.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// A creature of power 10, too young for gear, against the first boss.
class BattleFixture : public testing::Test, public Game {
protected:
    BattleFixture()
    {
        skipTutorials();
        g_GData->m_nEvolution = 1;
    }

    /// Leaves the battle waiting for its first press, with everything in its place.
    void start(int mode = BATTLE_NORMAL)
    {
        toBattle(mode);
        player.emplace(*this);
        battle = &player->scene();
        step(12);
    }

    /// Presses a lane as if an icon of that type stood at its front. Takes one step.
    void pressAs(int type, int lane = 0)
    {
        battle->m_pBattleIcon->front(lane)->m_nType = type;
        player->queuePress(lane);
        step();
    }

    static void visitBackground()
    {
        runtime().enterBackground();
        runtime().enterForeground();
    }

    /// The battle layer's own children at that depth.
    std::vector<Node*> nodesAt(int z) const
    {
        std::vector<Node*> found;
        for (const auto& node : battle->children()) {
            if (node->z() == z)
                found.push_back(node.get());
        }
        return found;
    }

    std::optional<BattlePlayer> player;
    AtkModeScene* battle = nullptr;
};
