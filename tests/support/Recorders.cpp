/*
 * Stands in for the engine's store, host, random source and platform, and keeps what passes
 * through them in plain lists a test can compare. Constructing a RecordingPlatform hands its
 * members to the engine's global setters, and destroying it hands those setters null. In between,
 * engine calls land in the overrides here, which record first and then answer from a script or a
 * default.
 */
#include "tests/support/Recorders.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

using namespace engine;

namespace {

// The script must not be empty; callers check that first.
template <class T>
T takeFirst(std::deque<T>& script)
{
    const T first = script.front();
    script.pop_front();
    return first;
}

} // namespace

int countContaining(const Lines& lines, const std::string& part)
{
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

bool RecordingStore::commit(const Lines& keys)
{
    flushes.push_back(keys);
    return true;
}

int RecordingHost::count(const std::string& call) const
{
    return static_cast<int>(std::ranges::count(calls, call));
}

// Replays the calls in order, since an update names no achievement itself: the last open call
// supplies it. "openLeaderboard(2)" then "submitScoreToLeaderboard(23)" gives "score 2=23". Calls
// recorded without an argument are skipped.
Lines RecordingHost::reports() const
{
    Lines found;
    std::string selected;
    for (const std::string& call : calls) {
        const std::size_t open = call.find('(');
        if (open == std::string::npos)
            continue;
        const std::string name = call.substr(0, open);
        // The 2 drops both parentheses: "openAchievement(60)" has 19 characters with the bracket
        // at 15, so 2 are taken from 16, "60".
        const std::string argument = call.substr(open + 1, call.size() - open - 2);
        if (name == "openAchievement" || name == "openLeaderboard")
            selected = argument;
        else if (name == "updateAchievement")
            found.push_back("unlock " + selected);
        else if (name == "updateAchievementnum")
            found.push_back("step " + selected);
        else if (name == "submitScoreToLeaderboard")
            found.push_back(formatted("score %s=%s", selected.c_str(), argument.c_str()));
    }
    return found;
}

std::optional<HostValue> RecordingHost::invoke(const HostCall& call)
{
    // A missing method leaves no trace in `calls`.
    if (missing.contains(call.name))
        return std::nullopt;
    if (const int* number = std::get_if<int>(&call.argument))
        calls.push_back(formatted("%s(%d)", call.name, *number));
    else if (const auto* text = std::get_if<std::string>(&call.argument))
        calls.push_back(formatted("%s(%s)", call.name, text->c_str()));
    else
        calls.emplace_back(call.name);

    if (const auto answer = answers.find(call.name); answer != answers.end())
        return answer->second;
    // A JNI signature ends with its return type, so the last character picks the default; it must
    // not be empty.
    switch (std::string_view(call.signature).back()) {
    case 'Z':
        return true;
    case 'I':
        return 0;
    case ';':
        return HostObject(std::make_shared<int>());
    default:
        return HostValue{};
    }
}

// A scripted value is returned even outside the range, and leaves the seeded sequence where it
// was.
int ScriptedRandom::integer(int low, int high)
{
    draws.push_back(formatted("int %d..%d", low, high));
    return integers.empty() ? RandomSource::integer(low, high) : takeFirst(integers);
}

float ScriptedRandom::real(float low, float high)
{
    draws.push_back(formatted("float %g..%g", low, high));
    return reals.empty() ? RandomSource::real(low, high) : takeFirst(reals);
}

TempFolder::TempFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "varnole-XXXXXX";
    // mkdtemp replaces the X's in place, so `name` then holds the real path.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    path = name;
}

TempFolder::~TempFolder()
{
    // With an error code a failed removal does not throw, which would end the program in a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// `platform` reads dataFolder.path, so dataFolder must stay declared before it.
RecordingPlatform::RecordingPlatform(std::uint32_t seed)
    : dice(seed), platform{store,
                           audio,
                           host,
                           VARNOLE_ASSET_FOLDER,
                           dataFolder.path,
                           [this](float seconds) { vibrations.push_back(seconds); }}
{
    setPlatform(&platform);
    setRandomSource(&dice);
    setLogSink([this](const std::string& line) {
        log.push_back(line);
        if (line.starts_with("missing"))
            missingLines.push_back(line);
    });
}

RecordingPlatform::~RecordingPlatform()
{
    // The sink captures `this`, so it is dropped before the members go.
    setLogSink(nullptr);
    setRandomSource(nullptr);
    setPlatform(nullptr);
}

// Scripts, host answers, preloaded sounds and the music state stay too.
void RecordingPlatform::forget()
{
    store.flushes.clear();
    audio.effects.clear();
    host.calls.clear();
    dice.draws.clear();
    log.clear();
    vibrations.clear();
}
