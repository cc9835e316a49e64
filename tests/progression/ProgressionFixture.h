/*
 * Shared ground for the gear and creature tests: writes ranks and levels into the game data, opens
 * screens by tapping, and plays one upgrade attempt with scripted dice. A test first calls one of
 * the two panel openers, which store the panel that attempt(), awaitResult() and confirm() then
 * work on.
 */
#pragma once

#include "Classes/progression/PartsInfoLayer.h"
#include "Classes/progression/PartsLayer.h"
#include "Classes/progression/UpgradeLayer.h"
#include "tests/side/SideFixture.h"

using testing::ElementsAre;
using testing::Not;

class ProgressionFixture : public SideFixture {
protected:
    // Scripted draws for attempt(): 0 wins and 99,999 loses.
    static constexpr int WIN = 0;
    static constexpr int LOSE = 99'999;

    static PartsLayer* gear() { return g_menuScene->m_pPartsLayer; }
    // Goes through the gear screen, so that must exist; the result is null while no details are
    // open.
    static PartsInfoLayer* details() { return gear()->m_pPartsInfoLayer; }

    static void setCreature(int stage, int level)
    {
        g_GData->m_nEvolution = stage;
        g_GData->m_nLevel = level;
    }

    static void setGear(int kind, int rank, int level)
    {
        g_GData->m_nPartsRank[kind] = rank;
        g_GData->m_nPartsLevel[kind] = level;
    }

    void openCreaturePanel()
    {
        open(LAYER_UPGRADE);
        panel = g_menuScene->m_pUpgradeLayer;
    }

    /// Opens the gear screen first, unless it is open.
    void openDetails(int kind)
    {
        if (!g_menuScene || g_menuScene->m_nLayerType != LAYER_PARTS)
            open(LAYER_PARTS);
        stepUntil([] { return gear()->m_bOpen; });
        tap(gear()->m_pPartsSprite[kind]);
        // A fatal assertion leaves just this helper, not the test that called it.
        ASSERT_NE(details(), nullptr);
        stepUntil([] { return details()->m_bOpen; });
    }

    void openGearPanel(int kind)
    {
        // Below stage 3 the level-up button would bring up an explanation instead of the panel.
        g_GData->m_nEvolution = std::max(g_GData->m_nEvolution, 3);
        openDetails(kind);
        tap(details()->m_pLevelUpBtn);
        panel = g_menuScene->m_pPartsUpgradeLayer[kind];
        ASSERT_NE(panel, nullptr);
        stepUntil([this] { return panel->m_bOpen; });
        forget();
    }

    /// Returns the steps from the release to the result's buttons.
    int attempt(std::deque<int> draws)
    {
        // Replaces whatever an earlier attempt left in the queue.
        dice.integers = std::move(draws);
        tap(panel->m_pUpgradeBtn);
        return awaitResult();
    }

    int awaitResult()
    {
        return stepUntil([this] { return panel->m_pOkBtn->isVisible(); });
    }

    void confirm() { tap(panel->m_pOkBtn); }

    /// The texts that a layer shows, back to front.
    static std::string textsOf(const Node* layer)
    {
        std::string line;
        for (const std::string& text : texts(layer)) {
            if (!text.empty())
                line += (line.empty() ? "" : "|") + text;
        }
        return line;
    }

    // Belongs to the lobby, which may drop it, so open the panel again after a new lobby.
    UpgradeLayer* panel = nullptr;
};
