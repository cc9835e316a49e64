#pragma once

#include "engine/core/Random.h"
#include "engine/services/Platform.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

/// How many of `lines` contain `part`.
int countContaining(const Lines& lines, const std::string& part);

class RecordingStore : public engine::KeyValueStore {
public:
    std::vector<Lines> flushes; ///< the keys that each flush wrote

private:
    bool commit(const Lines& keys) override;
};

class RecordingAudio : public engine::AudioPlayer {
public:
    Lines preloaded;
    Lines effects;
    std::string music; ///< empty while none plays
    float musicVolume = 1;
    bool paused = false;

    void preloadEffect(const std::string& path) override { preloaded.push_back(path); }
    void playEffect(const std::string& path) override { effects.push_back(path); }
    void loopMusic(const std::string& path) override { music = path; }
    void stopMusic() override { music.clear(); }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void pause() override { paused = true; }
    void resume() override { paused = false; }
};

class RecordingHost : public engine::HostBridge {
public:
    Lines calls; ///< "name" or "name(argument)"
    std::set<std::string> missing;
    /// By method name. Others answer by their signature: true, 0 or an object.
    std::map<std::string, engine::HostValue> answers;

    int count(const std::string& call) const;
    /// What reached the game service, in order: "unlock 60", "step 41", "score 2=23" (board 2).
    Lines reports() const;

private:
    std::optional<engine::HostValue> invoke(const engine::HostCall& call) override;
};

/// Gives the scripted draws first, then seeded ones.
class ScriptedRandom : public engine::RandomSource {
public:
    using RandomSource::RandomSource;

    std::deque<int> integers;
    std::deque<float> reals;
    Lines draws; ///< "int 0..3" or "float 0..99.999"

    int integer(int low, int high) override;
    float real(float low, float high) override;
};

/// A folder of its own under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    std::filesystem::path path;
};

/// A platform that records everything, with the log and the draws captured for as long as it exists.
class RecordingPlatform {
public:
    explicit RecordingPlatform(std::uint32_t seed = 1);
    RecordingPlatform(const RecordingPlatform&) = delete;
    ~RecordingPlatform();

    /// Empties every record; the stored values stay.
    void forget();

    RecordingStore store;
    RecordingAudio audio;
    RecordingHost host;
    ScriptedRandom dice;
    Lines log;
    /// The log's lines about a missing file or glyph. forget() keeps them: each is said only once, often
    /// in a set-up whose records the test then forgets.
    Lines missingLines;
    std::vector<float> vibrations;
    TempFolder dataFolder;
    engine::Platform platform;
};
