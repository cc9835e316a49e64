/*
 * Runs the dialogs and the way out of a scene. Opening a dialog shows the dimmer; its answer waits
 * in g_GData until takeAnswer is called with the same id. Once m_nNextScene is set, roopEnd,
 * called frame by frame, lets the delay pass, tears the screen down and replaces the scene.
 */
#include "Classes/shell/ui/SceneScreen.h"

#include "Classes/battle/AtkModeScene.h"
#include "Classes/lobby/MenuScene.h"
#include "Classes/shell/EntryPoints.h"
#include "Classes/shell/PopupLayer.h"
#include "Classes/shell/TitleScene.h"

#include <utility>

Scene* SceneScreen::sceneWith(SceneScreen* screen)
{
    auto* scene = make<Scene>();
    scene->add(screen);
    return scene;
}

void SceneScreen::init()
{
    Screen::init();
    initSound();
}

void SceneScreen::initTouch()
{
    listenToTouches();
    listenToBackKey();
}

void SceneScreen::release()
{
    Screen::release();
    stopObserving();
    // A dialog that goes down with the scene never answers, and the next scene must not wait for it.
    g_GData->m_bPopupOpen = false;
    g_GData->m_bPopupEnd = false;
    g_GData->m_nPopupResult = ANSWER_NONE;
    resources().purge();
}

void SceneScreen::roopEnd()
{
    if (!isLeaving())
        return;
    // With the default delay of 5, six calls count from 0 to 6 and the seventh leaves.
    if (m_nEndFrame <= m_nEndDelay) {
        ++m_nEndFrame;
        return;
    }
    leaving();
    release();
    // The order must follow the SCENE_ constants, since the index is the distance from
    // SCENE_TITLE.
    constexpr Scene* (*CREATE_SCENE[])() = {TitleScene::createScene, MenuScene::createScene, AtkModeScene::createScene};
    if (m_nNextScene >= SCENE_TITLE && m_nNextScene <= SCENE_BATTLE)
        scenes().replace(CREATE_SCENE[m_nNextScene - SCENE_TITLE](), 1.0f);
}

PopupLayer* SceneScreen::openPopup()
{
    PopupLayer* popup = add(PopupLayer::create(), m_nPopupZ);
    popup->setTag(TAG_POPUP);
    showDimmer();
    return popup;
}

void SceneScreen::openMessage(int id, const char* message)
{
    openPopup()->setPopup(id, WIN_SIZE_SMALL, message, 1, textOf(TEXT_CONFIRM), nullptr);
}

void SceneScreen::openVideoOffer(int id, int size, int messageSlot)
{
    openPopup()->setAdPopup(id, size, textOf(messageSlot), QmxNativeBridge::sn_isvideo());
}

void SceneScreen::showDimmer()
{
    m_pDim->setVisible(true);
    m_pDim->run(fadeTo(0.3f, 200));
}

std::optional<int> SceneScreen::takeAnswer(int id)
{
    // An answer meant for another dialog stays where it is for its own caller.
    if (!g_GData->m_bPopupEnd || g_GData->m_nPopupType != id)
        return std::nullopt;
    g_GData->m_bPopupEnd = false;
    // The relics and the bestiary can stack dialogs; the dimmer stays for the one that is left.
    if (!g_GData->m_bPopupOpen) {
        // A fade still running would raise the opacity again after it is set to 0.
        m_pDim->stopActions();
        m_pDim->setVisible(false);
        m_pDim->setOpacity(0);
    }
    return std::exchange(g_GData->m_nPopupResult, ANSWER_NONE);
}

bool SceneScreen::takeVideoAnswer(int id, int videoType)
{
    // No answer yet and a refusal both return false, but the refusal has then been taken from the
    // mailbox.
    if (takeAnswer(id) != ANSWER_FIRST)
        return false;
    g_GData->m_nVideoType = videoType;
    QmxNativeBridge::sn_video();
    return true;
}

void SceneScreen::closePopup(int answer)
{
    if (auto* popup = childWithTag<PopupLayer>(TAG_POPUP)) {
        popup->m_bClosing = true;
        popup->m_nAnswer = answer;
    }
}

void SceneScreen::openExitPopup()
{
    openPopup()->setPopup(POPUP_EXIT_GAME, WIN_SIZE_SMALL, textOf(TEXT_EXIT_QUESTION), 2, textOf(TEXT_YES),
                          textOf(TEXT_NO));
    QmxNativeBridge::iga_end();
}

void SceneScreen::roopExitPopup()
{
    const std::optional<int> answer = takeAnswer(POPUP_EXIT_GAME);
    // iga_end was called when the dialog opened, so any answer but the first calls iga_start.
    if (answer == ANSWER_FIRST)
        scenes().end();
    else if (answer)
        QmxNativeBridge::iga_start();
}

bool SceneScreen::applyPushItem()
{
    // The waiting type is cleared whatever it is, so one boost is not applied twice.
    if (std::exchange(g_pushItemType, PUSH_ITEM_NONE) != PUSH_ITEM_BOOST)
        return false;
    g_GData->getPushItem(PUSH_ITEM_BOOST, g_pushItemValue[0], g_pushItemValue[1]);
    return true;
}
