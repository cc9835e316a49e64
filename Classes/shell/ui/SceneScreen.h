#pragma once

#include "Classes/shell/ui/Screen.h"

class PopupLayer;

/// The one layer of a scene. It hears the back key, holds the dialogs over its dimmer, applies push
/// items and leaves for the next scene.
class SceneScreen : public Screen {
public:
    /// Adds a dialog over the dimmer, for the caller to fill with one of its variants.
    PopupLayer* openPopup();
    /// A small dialog with a message and "Confirm".
    void openMessage(int id, const char* message);
    /// Offers a rewarded video, if the host has one ready.
    void openVideoOffer(int id, int size, int messageSlot);

    /// The answer of dialog `id`, if it waits in the mailbox. Taking it clears the mailbox and the dimmer.
    std::optional<int> takeAnswer(int id);
    /// Takes the answer of a video offer and, if it was accepted, asks the host for the video and says so.
    bool takeVideoAnswer(int id, int videoType);
    void showDimmer();

    void release() override;

    int m_nNextScene = SCENE_NONE;
    int m_nEndFrame = 0; ///< frames since m_nNextScene was set
    int m_nEndDelay = 5;
    Sprite* m_pDim = nullptr;

protected:
    explicit SceneScreen(int popupZ) : m_nPopupZ(popupZ) {}

    static Scene* sceneWith(SceneScreen* screen);

    void init() override;
    virtual void initSound() = 0;
    void initTouch() override;

    bool isLeaving() const { return m_nNextScene != SCENE_NONE; }
    /// Counts the delay, then calls `leaving` and `release` and fades to the next scene.
    void roopEnd();
    virtual void leaving() {}

    /// The back key on an open dialog.
    void closePopup(int answer);
    void openExitPopup();
    void roopExitPopup();

    /// Takes the item that waits, and says whether it was a boost.
    static bool applyPushItem();

private:
    int m_nPopupZ;
};
