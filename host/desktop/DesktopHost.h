#pragma once

#include "engine/services/HostBridge.h"
#include "host/desktop/GameService.h"

#include <functional>

namespace desktop {

/// The host's methods on a desktop: the least that makes every button work without a network.
class DesktopHost : public engine::HostBridge {
public:
    /// What it borrows from the desktop.
    struct Desktop {
        std::function<void(const std::string& title, const std::string& text)> showMessage;
        std::function<void(const std::string& url)> openUrl;
    };

    DesktopHost(const std::filesystem::path& dataFolder, Desktop desktop);
    DesktopHost(const DesktopHost&) = delete;

private:
    std::optional<engine::HostValue> invoke(const engine::HostCall& call) override;

    /// `body` takes the signature's argument, if it has one, and returns its result, if it has one.
    template <class... Argument>
    void define(const std::string& nameAndSignature, auto body);
    void defineActivity();
    void defineGameService();

    Desktop m_desktop;
    GameService m_service;
    int m_board = -1;       ///< that the next score is for
    int m_achievement = -1; ///< that the next update is for
    std::map<std::string, std::function<engine::HostValue(const engine::HostValue&)>> m_methods;
};

} // namespace desktop
