#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class DrawList;

/// A place in the scene tree. The tree owns its nodes and the game keeps plain pointers to them: a
/// node that is removed, or made and never added, lives until the end of the step.
///
/// y points up and rotation is clockwise in degrees. Colour and opacity do not pass to children.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    virtual ~Node();

    /// Children draw by z, and at equal z in the order added.
    template <class T>
    T* add(T* child, int z = 0)
    {
        adopt(*child, z);
        return child;
    }
    /// Ends the actions, loop and listeners of this node and of all below it.
    void removeFromParent();
    void removeChildren();
    Node* parent() const { return m_parent; }
    const std::vector<std::shared_ptr<Node>>& children() const { return m_children; }
    /// The front-most child with the tag, or null.
    template <class T = Node>
    T* childWithTag(int tag) const
    {
        return dynamic_cast<T*>(findTag(tag));
    }
    int z() const { return m_z; }
    /// Actions, the loop and listeners wait until the node is in the running scene.
    bool isInRunningScene() const { return m_live; }

    Vec2 position() const { return m_position; }
    float x() const { return m_position.x; }
    float y() const { return m_position.y; }
    void setPosition(Vec2 position) { m_position = position; }
    void setX(float x) { m_position.x = x; }
    void setY(float y) { m_position.y = y; }

    /// The point of the content, from (0, 0) to (1, 1), that stands on the position.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }

    /// The content size, without the scale.
    Size size() const { return m_size; }
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }

    float scale() const { return m_scale.x; }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }

    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// In the running scene and visible, like all above it.
    bool isShown() const;

    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    int opacity() const { return m_opacity; }
    void setOpacity(int opacity) { m_opacity = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// Another node that this one keeps alive, also once it has left the tree.
    Node* userObject() const { return m_userObject.get(); }
    void setUserObject(Node* object) { m_userObject = object ? object->shared_from_this() : nullptr; }

    /// Several actions may run at once; the one started last has the last word in a step.
    void run(Action action);
    void stopActions();
    std::size_t actionCount() const;

    /// `loop` runs once a step with the step's length in seconds.
    void startLoop(std::function<void(float)> loop);
    void stopLoop() { m_looping = false; }

    void observe(std::string notification, std::function<void(const std::string&)> observer);
    void stopObserving() { m_observers.clear(); }

    /// From the content, whose lower left corner is (0, 0), to the parent's.
    Transform toParent() const;
    /// From the content to design coordinates.
    Transform toScene() const;

protected:
    void setSize(Size size) { m_size = size; }

    /// The node has come into the running scene.
    virtual void entered() {}
    /// The node's own motion, after all actions and loops of the step.
    virtual void animate(float /*seconds*/) {}
    virtual void draw(DrawList& /*list*/, const Transform& /*toPixels*/) const {}
    virtual bool clipsChildren() const { return false; }
    /// The position is the lower left corner; the anchor is then only the pivot.
    virtual bool isPlacedByCorner() const { return false; }

private:
    friend class SceneManager;

    struct RunningAction {
        Action action;
        std::uint64_t pass; ///< the pass over all actions during or after which it was started
        bool stopped = false;
    };
    struct Observer {
        std::string notification;
        std::function<void(const std::string&)> callback;
    };

    void adopt(Node& child, int z);
    Node* findTag(int tag) const;
    void enter();
    void leave();
    void collect(std::vector<Node*>& nodes);
    void advanceActions(double seconds, std::uint64_t pass);
    void drawTree(DrawList& list, const Transform& parentToPixels) const;

    Node* m_parent = nullptr;
    std::vector<std::shared_ptr<Node>> m_children;
    std::shared_ptr<Node> m_userObject;
    std::list<RunningAction> m_actions;
    std::function<void(float)> m_loop;
    std::vector<Observer> m_observers;
    Vec2 m_position;
    Vec2 m_anchor{0.5f, 0.5f};
    Vec2 m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    int m_z = 0;
    int m_tag = -1;
    Color m_color;
    std::uint8_t m_opacity = 255;
    bool m_visible = true;
    bool m_live = false;
    bool m_looping = false;
};

void keepUntilEndOfStep(std::shared_ptr<Node> node);

/// The only way to create a node.
template <class T, class... Arguments>
T* make(Arguments&&... arguments)
{
    auto node = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    keepUntilEndOfStep(node);
    return node.get();
}

} // namespace engine
