#pragma once

#include "Classes/shell/ui/Screen.h"

class MenuScene;

enum class Edge { Left, Right, Top, Bottom };

constexpr float SLIDE_SECONDS = 0.25f;

/// The lobby that `node` is in, however deep. Not during a screen's set-up, when it has no parent yet.
MenuScene* lobbyOf(const Node* node);

/// A panel of the lobby that slides in and out. Its loop runs only while it is open.
class SlidingScreen : public Screen {
public:
    /// From the end of the opening slide to the end of the closing one.
    bool m_bOpen = false;

protected:
    MenuScene* lobby() const { return lobbyOf(this); }

    void init() override;
    void slideIn(Edge from);
    void slideOut(Edge to);
    virtual void openActionEnd() { m_bOpen = true; }
    virtual void closeActionEnd();
};
