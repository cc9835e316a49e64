/*
 * Turns the command line into Options, or throws std::invalid_argument with a line that main
 * prints. parseOptions goes through the arguments once, checks a size as soon as it meets one, and
 * settles the data folder at the end, when it is known whether one was given.
 */
#include "host/desktop/Options.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace desktop {
namespace {

constexpr int SHORTEST_SIDE = 100;
constexpr int LONGEST_SIDE = 8192;

/// 0 unless the whole text is a number.
int numberIn(std::string_view text)
{
    int number = 0;
    const char* end = text.data() + text.size();
    // Trailing text, as in "540px", leaves ptr short of the end. Empty text and a number too large
    // for an int leave number at 0.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

engine::Size parseSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    // "540x1200" splits into 540 and 1200. Without an x the height is 0, which the check below
    // refuses. Because the height must exceed the width, one lower and one upper limit bound both
    // sides.
    const int width = numberIn(text.substr(0, cross));
    const int height = cross == text.npos ? 0 : numberIn(text.substr(cross + 1));
    // On a screen that is not upright the title crops its Start button away.
    if (width < SHORTEST_SIDE || height <= width || height > LONGEST_SIDE)
        throw std::invalid_argument(
            engine::formatted("--size takes an upright WxH such as 540x1200, with sides from %d to %d, not '%s'",
                              SHORTEST_SIDE, LONGEST_SIDE, std::string(text).c_str()));
    return {static_cast<float>(width), static_cast<float>(height)};
}

fs::path defaultDataFolder()
{
    // By the XDG rules a relative path counts as not set.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "varnole";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/varnole";
    throw std::invalid_argument("HOME is not set, so --data-dir must say where to save");
}

} // namespace

const char* const USAGE = R"(Usage: varnole [options]

  --size WxH      the screen that the game sees (default 1080x1920; 540x1200 is a tall phone)
  --data-dir DIR  where the game is saved (default $XDG_DATA_HOME/varnole or ~/.local/share/varnole)
  --help          show this text
  --version       show the version

The mouse is a finger and Esc is the back key. In a battle D, F, J and K press the lanes.
)";

Options parseOptions(const std::vector<std::string_view>& arguments)
{
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::size_t equals = argument->find('=');
        const std::string name(argument->substr(0, equals));
        // Accepts both --size=540x1200 and --size 540x1200. The second form moves the loop's
        // iterator on to the value, so this must run only once per option. "--size=" is an error
        // and does not take the next argument.
        const auto takeValue = [&] {
            std::string_view value;
            if (equals != argument->npos)
                value = argument->substr(equals + 1);
            else if (argument + 1 != arguments.end())
                value = *++argument;
            if (value.empty())
                throw std::invalid_argument(name + " needs a value");
            return value;
        };

        // Returns before the data folder is settled, so help and version work even without HOME.
        if (*argument == "--help")
            return {.command = Options::Command::Help, .dataFolder = {}};
        if (*argument == "--version")
            return {.command = Options::Command::Version, .dataFolder = {}};
        if (name == "--size")
            options.screen = parseSize(takeValue());
        else if (name == "--data-dir")
            options.dataFolder = takeValue();
        else
            throw std::invalid_argument("unknown option '" + std::string(*argument) + "'");
    }
    // A relative folder is resolved against the current directory. The default is looked up only
    // when no folder was given, so HOME may be missing if --data-dir is used.
    options.dataFolder = fs::absolute(options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder);
    return options;
}

} // namespace desktop
