#pragma once

#include "Classes/shell/ui/Looks.h"

/// Shows a node held down or let go.
using PressLook = std::function<void(bool down)>;

/// The second frame of the sprite's sheet while it is held.
PressLook pressedFrame(Sprite* sprite);
/// The nodes grow to `held` while they are held, and shrink back to `rest`.
PressLook pressedScale(std::initializer_list<Node*> nodes, float held, float rest = 1);

/// What pressing a node does.
struct Press {
    PressLook look{};
    const char* sound = nullptr; ///< when the finger lands
    /// When the finger lifts inside the node, if the screen would still take a new touch.
    std::function<void()> action{};
    Node* alsoInside = nullptr; ///< counts as part of the node, like a tick box's caption
    bool actsAnywhere = false;  ///< also when the finger has slid off
};

/// Within half the content size, times `scale`, of the node's position, whatever its anchor. Edges count.
bool isInside(const Node* node, Vec2 point, float scale = 1);
