/*
 * Drives the running scene: a step advances the fade, then the actions, loops and own motion of
 * the nodes, and last frees what was removed. Nodes are visited through flat lists of plain
 * pointers, which stay valid because removed nodes are held in m_loose until the step ends. A
 * scene change swaps scenes at the middle of the fade, while the picture is black.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/nodes/TextLabel.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr double SLACK = 1e-5; // seconds; sixty sixtieths may add up to just under one

std::shared_ptr<Scene> share(Scene* scene)
{
    return std::static_pointer_cast<Scene>(scene->shared_from_this());
}

} // namespace

void SceneManager::run(Scene* scene)
{
    if (m_running) {
        m_running->leave();
        // The old scene may be the one whose code is calling, so it has to outlive this call.
        keepUntilEndOfStep(std::move(m_running));
    }
    m_running = share(scene);
    m_running->enter();
}

void SceneManager::replace(Scene* scene, float fadeSeconds)
{
    m_fade = Fade{share(scene), fadeSeconds};
}

void SceneManager::notify(const std::string& notification, const std::string& text)
{
    std::vector<Node*> nodes;
    // Uses a list of its own, since a notification sent during a step must not disturb m_stepping.
    collectNodes(nodes);
    for (Node* node : nodes) {
        // By index and by copy: an observer may remove its own node.
        for (std::size_t i = 0; i < node->m_observers.size(); ++i) { // NOLINT(modernize-loop-convert)
            if (const Node::Observer observer = node->m_observers[i]; observer.notification == notification)
                observer.callback(text);
        }
    }
}

void SceneManager::step()
{
    const auto seconds = static_cast<float>(m_frameInterval);
    advanceFade();

    collectNodes(m_stepping);
    // Counted up before any action advances, so that actions started in this step wait for the
    // next.
    ++m_actionPass;
    for (Node* node : m_stepping)
        node->advanceActions(m_frameInterval, m_actionPass);
    // Front-most first, so that a screen sees a dialog's answer in the step in which it is given.
    for (auto node = m_stepping.rbegin(); node != m_stepping.rend(); ++node) {
        if ((*node)->m_looping)
            (*node)->m_loop(seconds);
    }
    // Collected afresh, because actions and loops may have added or removed nodes. The check below
    // covers those removed by another node's animate.
    collectNodes(m_stepping);
    for (Node* node : m_stepping) {
        if (node->m_live)
            node->animate(seconds);
    }
    m_loose.clear();
}

void SceneManager::advanceFade()
{
    if (!m_fade)
        return;
    m_fade->elapsed += m_frameInterval;
    // A fade of 1 second at 60 steps a second swaps at step 30 and ends at step 60. One shorter
    // than a step does both at once, hence two separate checks.
    if (m_fade->next && m_fade->elapsed >= m_fade->duration / 2 - SLACK) {
        run(m_fade->next.get());
        m_fade->next.reset();
    }
    if (m_fade->elapsed >= m_fade->duration - SLACK)
        m_fade.reset();
}

void SceneManager::draw(DrawList& list) const
{
    if (!m_running)
        return;
    const Size area = list.area();
    const Size screen = m_view->screenSize();
    const Transform toPixels =
        Transform{{area.width / screen.width, 0}, {0, area.height / screen.height}, {}} * m_view->designToScreen();
    m_running->drawTree(list, toPixels);

    if (m_fade) {
        // Rises from 0 to 1 at the midpoint and falls again: a quarter of the way through it is
        // 0.5, an opacity of 128.
        const double darkness = 1 - std::abs(2 * m_fade->elapsed / m_fade->duration - 1);
        list.addPlain({}, {0, 0, area.width, area.height}, {BLACK, toInt(std::round(255 * darkness))});
    }
    if (m_statisticsShown)
        drawStatistics(list, toPixels);
}

void SceneManager::drawStatistics(DrawList& list, const Transform& toPixels) const
{
    // Four vertices make a quad. The text is built before the label draws, so the label's own
    // quads are not counted.
    TextLabel label(formatted("%zu / %zu", list.vertices().size() / 4, list.batches().size()),
                    {.font = "", .size = 40, .outline = 3});
    label.setAnchor({0, 0});
    label.drawTree(list, toPixels);
}

void SceneManager::collectNodes(std::vector<Node*>& nodes) const
{
    nodes.clear();
    if (m_running)
        m_running->collect(nodes);
}

} // namespace engine
