/*
 * Builds the looks that a press switches between held and let go, and tests whether a point is
 * over a node.
 */
#include "Classes/shell/ui/Press.h"

// A look shares its nodes, because a screen may rebuild one under a finger.

PressLook pressedFrame(Sprite* sprite)
{
    return [sprite, kept = sprite->shared_from_this()](bool down) { showFrame(sprite, down ? 1 : 0); };
}

PressLook pressedScale(std::initializer_list<Node*> nodes, float held, float rest)
{
    std::vector<std::shared_ptr<Node>> kept;
    for (Node* node : nodes)
        kept.push_back(node->shared_from_this());
    return [kept = std::move(kept), held, rest](bool down) {
        for (const auto& node : kept) {
            // Ends a growth still under way, so that it cannot pull against the shrink.
            if (!down)
                node->stopActions();
            node->run(scaleTo(0.1f, down ? held : rest));
        }
    };
}

bool isInside(const Node* node, Vec2 point, float scale)
{
    // A node 131 wide at x 500 is hit from 434.5 to 565.5.
    const float halfWidth = node->width() * scale / 2;
    const float halfHeight = node->height() * scale / 2;
    return point.x >= node->x() - halfWidth && point.x <= node->x() + halfWidth && point.y >= node->y() - halfHeight &&
           point.y <= node->y() + halfHeight;
}
