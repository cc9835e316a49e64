#pragma once

#include "engine/core/Geometry.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace desktop {

/// What the command line asks for.
struct Options {
    enum class Command { Play, Help, Version };

    Command command = Command::Play;
    engine::Size screen{1080, 1920};
    /// Absolute; empty when the command is not Play.
    std::filesystem::path dataFolder;
};

extern const char* const USAGE;

/// Throws std::invalid_argument, with one line for the player.
Options parseOptions(const std::vector<std::string_view>& arguments);

} // namespace desktop
