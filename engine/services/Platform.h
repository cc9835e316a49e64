#pragma once

#include "engine/services/AudioPlayer.h"
#include "engine/services/HostBridge.h"
#include "engine/services/KeyValueStore.h"

#include <filesystem>
#include <functional>

namespace engine {

/// What a host lends the engine layer. The services must outlive its use.
struct Platform {
    KeyValueStore& store;
    AudioPlayer& audio;
    HostBridge& host;
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    std::function<void(float seconds)> vibrate = [](float) {};
};

/// The platform in use. The runtime sets it for as long as it exists.
Platform& platform();
void setPlatform(Platform* platform);

} // namespace engine
