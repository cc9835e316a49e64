/*
 * Links and unlinks the nodes of the scene tree, passes entering and leaving down to whole
 * subtrees, and turns position, scale and rotation into the transforms used for drawing. A parent
 * holds shared pointers to its children, a child a plain pointer back. A removed node is handed to
 * the scene manager, which frees it at the end of a step, so a node can be removed from within its
 * own action, loop or observer.
 */
#include "engine/scene/Node.h"

#include "engine/Runtime.h"
#include "engine/render/DrawList.h"

#include <cmath>
#include <numbers>
#include <ranges>

namespace engine {

void keepUntilEndOfStep(std::shared_ptr<Node> node)
{
    scenes().keepUntilEndOfStep(std::move(node));
}

Node::~Node()
{
    // A child can outlive its parent as another node's user object.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

void Node::adopt(Node& child, int z)
{
    child.removeFromParent();
    child.m_parent = this;
    child.m_z = z;
    // Finds the first child with a greater z: a node added with z 0 to children at 0, 0 and 1 goes
    // in at index 2, after its equals.
    const auto place = std::ranges::upper_bound(m_children, z, {}, [](const auto& node) { return node->m_z; });
    m_children.insert(place, child.shared_from_this());
    if (m_live)
        child.enter();
}

void Node::removeFromParent()
{
    if (!m_parent)
        return;
    auto& siblings = m_parent->m_children;
    const auto self = std::ranges::find(siblings, this, [](const auto& node) { return node.get(); });
    // The manager's reference keeps this node alive through the erase and leave() below.
    keepUntilEndOfStep(std::move(*self));
    siblings.erase(self);
    m_parent = nullptr;
    leave();
}

void Node::removeChildren()
{
    while (!m_children.empty())
        m_children.back()->removeFromParent();
}

Node* Node::findTag(int tag) const
{
    const auto found =
        std::find_if(m_children.rbegin(), m_children.rend(), [tag](const auto& child) { return child->m_tag == tag; });
    return found == m_children.rend() ? nullptr : found->get();
}

bool Node::isShown() const
{
    return m_live && m_visible && (!m_parent || m_parent->isShown());
}

void Node::run(Action action)
{
    // The pass number makes advanceActions skip the action until a later pass: one started during
    // or after pass 7 first advances in pass 8.
    m_actions.push_back({std::move(action), scenes().actionPass()});
}

void Node::stopActions()
{
    // Only marked: one of them may be the caller.
    for (RunningAction& running : m_actions)
        running.stopped = true;
}

std::size_t Node::actionCount() const
{
    return static_cast<std::size_t>(std::ranges::count(m_actions, false, &RunningAction::stopped));
}

void Node::advanceActions(double seconds, std::uint64_t pass)
{
    for (RunningAction& running : m_actions) {
        if (!running.stopped && running.pass != pass && running.action.advance(*this, seconds, running.stopped))
            running.stopped = true;
    }
    // Erased only after the loop. An action may start others meanwhile, and appending to a
    // std::list does not move the one that is running.
    m_actions.remove_if([](const RunningAction& running) { return running.stopped; });
}

void Node::startLoop(std::function<void(float)> loop)
{
    m_loop = std::move(loop);
    m_looping = true;
}

void Node::observe(std::string notification, std::function<void(const std::string&)> observer)
{
    m_observers.push_back({std::move(notification), std::move(observer)});
}

void Node::enter()
{
    // Set before the children enter, so that a child added meanwhile enters at once through adopt
    // and the loop then passes over it.
    m_live = true;
    // By index, and only those not yet in: an entering node may add others.
    for (std::size_t i = 0; i < m_children.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (!m_children[i]->m_live)
            m_children[i]->enter();
    }
    entered();
}

void Node::leave()
{
    m_live = false;
    stopActions();
    stopLoop();
    stopObserving();
    for (const auto& child : m_children)
        child->leave();
}

void Node::collect(std::vector<Node*>& nodes)
{
    nodes.push_back(this);
    for (const auto& child : m_children)
        child->collect(nodes);
}

Transform Node::toParent() const
{
    Transform result{{m_scale.x, 0}, {0, m_scale.y}, {}};
    if (m_rotation != 0) {
        const float radians = m_rotation * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        result.xAxis = Vec2{cosine, -sine} * m_scale.x;
        result.yAxis = Vec2{sine, cosine} * m_scale.y;
    }
    const Vec2 pivot{m_anchor.x * m_size.width, m_anchor.y * m_size.height};
    // Puts the pivot in its place and steps back to the content's corner. With size 100 × 40,
    // anchor (0.5, 0.5), scale 2 and position (200, 100), the scaled pivot is (100, 40) and the
    // origin (100, 60). Placed by corner, it is (150, 80), which leaves the centre at (250, 120)
    // whatever the scale.
    result.origin = (isPlacedByCorner() ? m_position + pivot : m_position) - result.direction(pivot);
    return result;
}

Transform Node::toScene() const
{
    return m_parent ? m_parent->toScene() * toParent() : toParent();
}

void Node::drawTree(DrawList& list, const Transform& parentToPixels) const
{
    if (!m_visible)
        return;
    const Transform toPixels = parentToPixels * toParent();
    draw(list, toPixels);
    if (m_children.empty())
        return;

    const Rect outerClip = list.clip();
    if (clipsChildren()) {
        const Vec2 topLeft = toPixels({0, m_size.height});
        const Vec2 extent = toPixels({m_size.width, 0}) - topLeft;
        // Cutting to the outer clip means that a nested clip can narrow the area but not widen it.
        list.setClip(Rect{topLeft.x, topLeft.y, extent.x, extent.y}.cutTo(outerClip));
    }
    for (const auto& child : m_children)
        child->drawTree(list, toPixels);
    list.setClip(outerClip);
}

} // namespace engine
