/*
 * Launches the real application without a window and gives tests shortcuts through it. Jumping
 * replaces the running scene directly, while opening a side screen or answering a dialog goes
 * through taps and waits for the movement to end. State is shared through globals such as g_GData,
 * so a test changes that first and then jumps.
 */
#include "tests/support/Game.h"

#include "Classes/battle/AtkModeScene.h"
#include "Classes/shell/AppDelegate.h"

#include <cstdlib>
#include <stdexcept>

Game::Game(Size screen, std::uint32_t seed) : Headless(screen, seed), m_seed(seed)
{
    relaunch();
}

void Game::relaunch()
{
    quit();
    // These globals outlive the application, so time gathered before the relaunch would otherwise
    // count after it.
    g_fMultipleTimeAcc = g_fEnergyTimeAcc = g_fStopTimeAcc = 0;
    launch(std::make_unique<AppDelegate>());
    // The launch has seeded these with the time.
    srandom(m_seed);
    srand48(m_seed);
}

void Game::skipTutorials()
{
    g_GData->m_nTutoStep = TUTO_DONE;
    g_GData->m_bTutoBattle = true;
    g_GData->m_bTutoParts = true;
}

void Game::setLanguage(int language)
{
    g_GData->m_nLanguage = language;
    g_TD->init(language);
}

void Game::jumpTo(Scene* (*createScene)())
{
    find<SceneScreen>()->release();
    g_Sound->followBGMOption();
    // The numbers on screen start on what the test has set.
    g_GData->m_nNutView = g_GData->m_nNut;
    g_GData->m_nBestPowerView = g_GData->m_nBestPower;
    g_GData->m_nBestComboView = g_GData->m_nBestCombo;
    g_GData->m_nStaminaView = g_GData->m_nStamina;
    scenes().run(createScene());
    forget();
}

MenuScene* Game::toLobby()
{
    jumpTo(MenuScene::createScene);
    return g_menuScene;
}

void Game::toBattle(int mode)
{
    g_GData->m_nBattleMode = mode;
    jumpTo(AtkModeScene::createScene);
}

void Game::openSideScreen(int code)
{
    const MenuLayer* panel = g_menuScene->m_pMenuLayer;
    stepUntil([panel] { return panel->m_bOpen; });
    // Codes below LAYER_OPT index the main buttons directly; the others count from LAYER_OPT,
    // which is sub button 0.
    tap(code < LAYER_OPT ? panel->m_pMenuBtn[code] : panel->m_pSubBtn[code - LAYER_OPT]);
    stepUntil([panel] { return !panel->m_bOpen; });
}

void Game::answer(int button)
{
    if (!popup())
        throw std::runtime_error("no dialog to answer");
    choose(popup()->m_pBtn[button]);
}

// Needs an open dialog, which answer() checks for but this does not.
void Game::choose(const Node* option)
{
    // Shared ownership keeps the dialog alive after it has left the scene, so that the last wait
    // can still ask for its parent.
    const auto dialog = std::static_pointer_cast<PopupLayer>(popup()->shared_from_this());
    stepUntil([&dialog] { return dialog->m_bOpened; });
    tap(option);
    stepUntil([&dialog] { return !dialog->parent(); });
}
