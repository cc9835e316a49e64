#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

/// The root of what is shown.
class Scene : public Node {};

/// A node that can take input. It is as large as the design area, is placed by its lower left corner
/// and scales about its centre.
///
/// Every listening layer of the running scene gets every event, the front-most first and hidden ones
/// too. Touches come in design coordinates.
class Layer : public Node {
public:
    Layer();

    using Node::setSize;

    void listenToTouches() { m_listensToTouches = true; }
    void listenToBackKey() { m_listensToBackKey = true; }

protected:
    virtual void touchesBegan(Touches /*touches*/) {}
    virtual void touchesMoved(Touches /*touches*/) {}
    virtual void touchesEnded(Touches /*touches*/) {}
    virtual void touchesCancelled(Touches /*touches*/) {}
    virtual void backKeyReleased() {}

private:
    friend class Input;

    bool isPlacedByCorner() const final { return true; }

    bool m_listensToTouches = false;
    bool m_listensToBackKey = false;
};

} // namespace engine
