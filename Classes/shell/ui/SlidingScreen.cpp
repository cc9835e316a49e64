/*
 * Moves a lobby panel in from beyond an edge and out again, and lets its loop work only while
 * m_bOpen is set.
 */
#include "Classes/shell/ui/SlidingScreen.h"

#include "Classes/lobby/MenuScene.h"

namespace {

Vec2 beyond(Edge edge)
{
    // The places stand in the order of Edge, whose value is the index.
    const Vec2 places[] = {{-winWidth(), 0}, {winWidth(), 0}, {0, winHeight()}, {0, -winHeight()}};
    return places[static_cast<int>(edge)];
}

} // namespace

MenuScene* lobbyOf(const Node* node)
{
    auto* lobby = dynamic_cast<MenuScene*>(node->parent());
    // Climbs until a MenuScene is found, or gives null where the parents end.
    return lobby || !node->parent() ? lobby : lobbyOf(node->parent());
}

void SlidingScreen::init()
{
    initData();
    initImg();
    startLoop([this](float dt) {
        if (m_bOpen)
            mainRoop(dt);
    });
}

void SlidingScreen::slideIn(Edge from)
{
    setVisible(true);
    setPosition(beyond(from));
    run(sequence(moveTo(SLIDE_SECONDS, {0, 0}), call([this](Node*) { openActionEnd(); })));
}

void SlidingScreen::slideOut(Edge to)
{
    run(sequence(moveTo(SLIDE_SECONDS, beyond(to)), call([this](Node*) { closeActionEnd(); })));
}

void SlidingScreen::closeActionEnd()
{
    setVisible(false);
    m_bOpen = false;
}
