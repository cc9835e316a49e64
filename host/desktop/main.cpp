/*
 * Starts the desktop game: main parses the options and turns failures into a message and an exit
 * code, while play builds the store, window, audio and host, joins them in a Platform and stays in
 * the window's loop until it returns.
 */
#include "Classes/shell/AppDelegate.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/Window.h"
#include "engine/services/SqliteStore.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/LaneKeys.h"
#include "host/desktop/Options.h"

#include <cstdio>

namespace {

constexpr int EXIT_BAD_USAGE = 2;

void play(const desktop::Options& options)
{
    // The link /proc/self/exe leads to the running program, so the assets are found beside it
    // whatever the current directory is.
    const std::filesystem::path assets = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets";

    // First, so that a folder that cannot be used is reported before any window opens.
    engine::SqliteStore store(options.dataFolder);
    AppDelegate application;
    engine::Window window({.title = "Varnole", .screen = options.screen, .attributes = application.viewAttributes()});
    engine::SdlAudio audio(assets);
    desktop::DesktopHost host(
        options.dataFolder,
        {.showMessage = std::bind_front(&engine::Window::showMessage, &window), .openUrl = engine::Window::openUrl});
    engine::Platform platform{store, audio, host, assets, options.dataFolder};

    // Declared last and so destroyed first, while the window, audio, host and store still exist.
    engine::Runtime runtime(application, platform, window.renderer());
    runtime.scenes().setView(std::make_unique<engine::View>("varnole", options.screen));
    runtime.launch();
    window.onLetterKey = desktop::touchLaneOfKey;
    window.run(runtime);
}

} // namespace

int main(int argc, char** argv)
{
    using Command = desktop::Options::Command;
    try {
        const desktop::Options options = desktop::parseOptions({argv + 1, argv + argc});
        if (options.command == Command::Help)
            std::fputs(desktop::USAGE, stdout);
        else if (options.command == Command::Version)
            std::puts("Varnole " VARNOLE_VERSION);
        else
            play(options);
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& error) {
        // This handler must stay ahead of the one for std::exception, a base of this type, which
        // would otherwise take the error and return EXIT_FAILURE.
        std::fprintf(stderr, "varnole: %s (try --help)\n", error.what());
        return EXIT_BAD_USAGE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "varnole: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
