#pragma once

#include "engine/Application.h"

/// The game as the engine layer sees it. It owns the four global objects from the launch on.
class AppDelegate : public engine::Application {
public:
    ~AppDelegate() override;

    engine::ViewAttributes viewAttributes() const override;
    bool launched() override;
    void enteredBackground() override;
    void enteredForeground() override;
};

/// Posted with the text "1" when the game goes to the background.
inline constexpr const char* BACKGROUND_NOTIFICATION = "notification";
