#pragma once

#include "engine/scene/View.h"

namespace engine {

/// What the engine layer asks of the game.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before there is a view.
    virtual ViewAttributes viewAttributes() const { return {}; }
    /// Sets the game up and runs its first scene. False ends the application.
    virtual bool launched() = 0;
    virtual void enteredBackground() {}
    virtual void enteredForeground() {}
};

} // namespace engine
