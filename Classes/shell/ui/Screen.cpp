/*
 * Builds a screen, starts its loop and follows one finger at a time. touchesBegan lets touchDown
 * offer the touch to the buttons; the press that takes it stores the node, its look and its
 * action. touchesEnded runs the action if the gate is still open and the finger counts as inside,
 * and dropTouch returns all of this to idle.
 */
#include "Classes/shell/ui/Screen.h"

#include <utility>

void Screen::init()
{
    initData();
    initImg();
    // The loop starts last, because mainRoop may use the data and nodes made above.
    startLoop([this](float dt) { mainRoop(dt); });
}

void Screen::release()
{
    stopLoop();
    removeChildren();
}

bool Screen::press(const Touch& touch, Node* node, Press how)
{
    if (!holds(node, how, touch))
        return false;
    // Where buttons overlap the later one wins, and the earlier must not stay down.
    dropTouch();
    m_nTouchId = touch.id;
    m_pTouchNode = node;
    m_keptNode = node->shared_from_this();
    m_press = std::move(how);
    if (m_press.look)
        m_press.look(true);
    if (m_press.sound)
        g_Sound->playEff(m_press.sound);
    return true;
}

bool Screen::press(const Touch& touch, Sprite* button, const char* sound, std::function<void()> action)
{
    return press(touch, button, {.look = pressedFrame(button), .sound = sound, .action = std::move(action)});
}

void Screen::dropTouch()
{
    if (m_press.look)
        m_press.look(false);
    m_press = {};
    m_keptNode.reset();
    m_pTouchNode = nullptr;
    m_nTouchId = NO_TOUCH;
}

bool Screen::holds(const Node* node, const Press& how, const Touch& touch) const
{
    return isTouchInside(node, touch) || (how.alsoInside && isTouchInside(how.alsoInside, touch));
}

void Screen::touchesBegan(Touches touches)
{
    if (!takesTouches())
        return;
    for (const Touch& touch : touches) {
        if (m_nTouchId != NO_TOUCH)
            return;
        // Set before touchDown, so that a miss stays tracked; a press sets the same id again after
        // dropTouch has cleared it.
        if (tracksMisses())
            m_nTouchId = touch.id;
        touchDown(touch);
    }
}

void Screen::touchesEnded(Touches touches)
{
    for (const Touch& touch : touches) {
        if (!isTracked(touch))
            continue;
        // The gate is read once, before touchUp and the action, either of which may close it.
        const bool open = takesRelease();
        const bool acts = open && m_pTouchNode && (m_press.actsAnywhere || holds(m_pTouchNode, m_press, touch));
        // The action is moved out because dropTouch empties m_press before it runs.
        const std::function<void()> action = std::move(m_press.action);
        dropTouch();
        if (open)
            touchUp();
        if (acts && action)
            action();
    }
}

void Screen::touchesCancelled(Touches touches)
{
    if (std::ranges::any_of(touches, [this](const Touch& touch) { return isTracked(touch); }))
        dropTouch();
}

void Screen::shareScreenshot(bool& waiting)
{
    // The flag is held by reference and must outlive the capture.
    runtime().captureScreen(*this, "screenshot.png", [&waiting](bool succeeded, const std::string& path) {
        afterCaptured(succeeded, path);
        waiting = false;
    });
    waiting = true;
}

void Screen::afterCaptured(bool succeeded, const std::string& path)
{
    if (succeeded) {
        logLine("qmx - screen shot%s", path.c_str());
        QmxNativeBridge::shareResult(path.c_str());
    } else {
        logLine("screen capture failed: %s", path.c_str());
    }
}
