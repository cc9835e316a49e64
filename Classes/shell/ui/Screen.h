#pragma once

#include "Classes/shell/GameSharing.h"
#include "Classes/shell/QmxNativeBridge.h"
#include "Classes/shell/SoundClass.h"
#include "Classes/shell/ui/Canvas.h"
#include "Classes/shell/ui/Press.h"

constexpr int NO_TOUCH = -1;

/// The pattern of every screen: it fills its defaults, builds its nodes and runs a loop, and it follows
/// one finger from a press to its release.
///
/// Screens reach into each other, so their members are public.
class Screen : public Canvas {
public:
    /// Before the screen is dropped.
    virtual void release();

    Node* m_pTouchNode = nullptr; ///< what the tracked touch holds down
    int m_nTouchId = NO_TOUCH;

protected:
    template <class T>
    static T* createScreen()
    {
        T* screen = make<T>();
        static_cast<Screen*>(screen)->init();
        return screen;
    }

    /// initData, initImg, and the start of mainRoop. The screen has no parent yet.
    virtual void init();
    virtual void initData() {}
    virtual void initImg() {}
    virtual void initTouch() { listenToTouches(); }
    virtual void mainRoop(float /*dt*/) {}

    /// The gate. Touches are not swallowed, so each screen must know when they are not meant for it.
    virtual bool takesTouches() const = 0;
    /// A finger has landed and none is tracked: try `press` on each button.
    virtual void touchDown(const Touch& /*touch*/) {}
    /// The tracked finger has lifted. This comes before its press acts.
    virtual void touchUp() {}
    /// Whether a finger that lands on nothing is tracked too, and so shuts out the others.
    virtual bool tracksMisses() const { return true; }
    /// A button held while the gate closes must not act behind a dialog or on a screen that has gone.
    virtual bool takesRelease() const { return takesTouches(); }
    virtual bool isTouchInside(const Node* node, const Touch& touch) const { return isInside(node, touch.location); }

    /// Presses `node` if the touch is inside it, and says whether it was.
    bool press(const Touch& touch, Node* node, Press how);
    /// The usual button, with a pressed frame.
    bool press(const Touch& touch, Sprite* button, const char* sound, std::function<void()> action);
    /// Lets go of the pressed node without acting, and of the tracked touch.
    void dropTouch();
    bool isTracked(const Touch& touch) const { return touch.id == m_nTouchId; }

    /// Captures the screen and hands the picture to the host. `waiting` is set until that has
    /// succeeded or failed.
    void shareScreenshot(bool& waiting);

    void touchesBegan(Touches touches) override;
    void touchesEnded(Touches touches) override;
    void touchesCancelled(Touches touches) override;

private:
    void entered() final { initTouch(); }
    bool holds(const Node* node, const Press& how, const Touch& touch) const;
    static void afterCaptured(bool succeeded, const std::string& path);

    Press m_press;
    std::shared_ptr<Node> m_keptNode; ///< m_pTouchNode, which the screen may rebuild under the finger
};
