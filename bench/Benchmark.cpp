// Prints how the game measures up to its targets. Times depend on the machine and on what else it is
// doing, so this is no test and never fails.

#include "Classes/shell/AppDelegate.h"
#include "bench/Allocations.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/Window.h"
#include "engine/services/SqliteStore.h"
#include "tests/support/BattlePlayer.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <numeric>

namespace {

constexpr Size PICTURE{540, 960};
constexpr int FRAMES_PER_PRESS = 4; // 15 presses a second

using Samples = std::vector<double>;

double nowInMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double msFor(const auto& work)
{
    const double start = nowInMs();
    work();
    return nowInMs() - start;
}

double percentile(Samples samples, std::size_t percent)
{
    std::ranges::sort(samples);
    return samples[samples.size() * percent / 100];
}

double median(const Samples& samples)
{
    return percentile(samples, 50);
}

double mean(const Samples& samples)
{
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

/// "VmRSS:" is the memory in use now and "VmHWM:" its peak.
double megabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void printRow(const char* figure, const std::string& measured, const char* target, bool reached)
{
    std::printf("| %-52s | %-38s | %-9s | %-6s |\n", figure, measured.c_str(), target, reached ? "yes" : "NO");
    std::fflush(stdout);
}

Window openWindow()
{
    return Window(
        {.title = "bench", .screen = PICTURE, .attributes = AppDelegate().viewAttributes(), .offscreen = true});
}

/// Drawing is only queued until something needs its result.
void awaitPixels(SDL_Renderer* renderer)
{
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

/// One frame's calls to SDL, ready to be made again with nothing of ours in between.
class Recording {
public:
    void record(const DrawList& list)
    {
        const auto* first = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
        m_vertices.assign(first, first + list.vertices().size());
        m_calls.clear();
        for (const auto& [material, firstQuad, quads] : list.batches())
            m_calls.push_back({material.texture ? SdlRenderer::textureFor(material) : nullptr,
                               material.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, firstQuad,
                               static_cast<int>(quads)});
        for (int index = static_cast<int>(m_indices.size()); index < std::ssize(m_vertices) * 6 / 4; ++index)
            m_indices.push_back(index / 6 * 4 + CORNERS[index % 6]);
    }

    void replay(SDL_Renderer* renderer) const
    {
        SDL_RenderClear(renderer);
        for (const auto& [texture, blend, firstQuad, quads] : m_calls) {
            SDL_SetTextureBlendMode(texture, blend);
            SDL_RenderGeometry(renderer, texture, &m_vertices[4 * firstQuad], 4 * quads, m_indices.data(), 6 * quads);
        }
        SDL_RenderPresent(renderer);
    }

private:
    struct Call {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::size_t firstQuad;
        int quads;
    };
    static constexpr int CORNERS[] = {0, 1, 2, 0, 2, 3};

    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Call> m_calls;
};

/// The hard battle, kept in fever.
class Fever {
public:
    explicit Fever(Game& game) : m_game((game.toBattle(BATTLE_HARD), game)), m_player(game) {}

    /// Readies the next frame, outside the timing, and says whether it holds a press.
    bool prepare()
    {
        m_game.forget();
        TimeGageClass& gauges = *m_player.scene().m_pTimeGage;
        while (!gauges.m_bFever)
            gauges.feverChargeAdd();
        if (m_frame++ % FRAMES_PER_PRESS != 0)
            return false;
        m_player.queuePress(m_player.safeLane());
        return true;
    }

    /// The median time that a press takes while the combo rises from `from` by a hundred.
    double msPerPress(int from)
    {
        Samples presses;
        while (combo() < from + 100) {
            if (prepare() && combo() >= from)
                presses.push_back(msFor([] { runtime().input().dispatch(); }));
            m_game.step();
        }
        return median(presses);
    }

private:
    int combo() const { return m_player.scene().m_pNumber->m_nCombo; }

    Game& m_game;
    BattlePlayer m_player;
    int m_frame = 0;
};

class Benchmark {
public:
    Benchmark()
    {
        m_game.drawWith(m_window.renderer());
        m_game.relaunch();
        setRandomSource(&m_dice);
        // The fixture only notes the sounds, but their memory is part of the game's.
        for (const std::string& path : m_game.audio.preloaded)
            m_audio.preloadEffect(path);
        m_audio.loopMusic(BGM_BATTLE);

        Game::skipTutorials();
        g_GData->m_nEvolution = 8;
        g_GData->m_nBossType = 17;
        g_GData->m_nBossNowHp = currentBoss().m_nMaxHp;
        std::ranges::fill(g_GData->m_nPartsRank, 5);
        g_GData->m_nBattleMode = BATTLE_HARD;
        drawNextFrame();
    }

    void measureWholeFrame()
    {
        SDL_Renderer* sdl = m_window.renderer().handle();
        Fever fever(m_game);
        Recording recording;
        Samples whole;
        Samples floor;
        for (int frame = -40; frame < 140; ++frame) {
            fever.prepare();
            const double ours = msFor([this] { drawNextFrame(); });
            recording.record(runtime().buildFrame(PICTURE));
            const double bare = msFor([&] {
                recording.replay(sdl);
                awaitPixels(sdl);
            });
            if (frame >= 0) {
                whole.push_back(ours);
                floor.push_back(bare);
            }
        }
        const double ratio = median(whole) / median(floor);
        printRow("battle frame against its vertices straight to SDL",
                 formatted("%.2f x (%.2f / %.2f ms)", ratio, median(whole), median(floor)), "<= 1.15", ratio <= 1.15);
    }

    void measureSteps()
    {
        Fever fever(m_game);
        Samples steps;
        Samples withList;
        for (int frame = -600; frame < 12000; ++frame) {
            fever.prepare();
            const double step = msFor([this] { m_game.step(); });
            const double list = msFor([] { runtime().buildFrame(PICTURE); });
            if (frame >= 0) {
                steps.push_back(step);
                withList.push_back(step + list);
            }
        }
        const double speed = 1000.0 / 60 / mean(steps);
        printRow("stepping without drawing, against real time", formatted("%.0f x (%.3f ms)", speed, mean(steps)),
                 ">= 100", speed >= 100);
        const double slowest = percentile(withList, 99);
        printRow("step and draw list: 99th percentile against median",
                 formatted("%.2f x (%.3f / %.3f ms)", slowest / median(withList), slowest, median(withList)), "<= 4",
                 slowest <= 4 * median(withList));
    }

    void measurePresses()
    {
        // The best of several battles: a hundred presses are over so soon that one disturbance spoils them all.
        Samples early;
        Samples late;
        for (int battle = 0; battle < 3; ++battle) {
            Fever fever(m_game);
            early.push_back(fever.msPerPress(100));
            late.push_back(fever.msPerPress(10000));
        }
        const double ratio = std::ranges::min(late) / std::ranges::min(early);
        printRow("a press at combo 10,000 against combo 100",
                 formatted("%.2f x (%.4f / %.4f ms)", ratio, std::ranges::min(late), std::ranges::min(early)), "<= 1.1",
                 ratio <= 1.1);
    }

    void measureIdleLobby()
    {
        constexpr int FRAMES = 600;
        g_GData->m_fEnergyTime = 0; // a running timer is saved once a second, which is not idling
        m_game.toLobby();
        m_game.step(300);
        drawNextFrame();
        const long before = allocationsSoFar();
        for (int frame = 0; frame < FRAMES; ++frame) {
            m_game.step();
            runtime().buildFrame(PICTURE);
        }
        const long made = allocationsSoFar() - before;
        printRow("heap allocations in an idle lobby's step and list", formatted("%ld in %d frames", made, FRAMES), "0",
                 made == 0);
    }

    void measureRounds()
    {
        Samples lobbies;
        Samples battles;
        double afterTen = 0;
        for (int round = 1; round <= 200; ++round) {
            lobbies.push_back(msToChangeTo(SCENE_MENU));
            battles.push_back(msToChangeTo(SCENE_BATTLE));
            BattlePlayer player(m_game, FRAMES_PER_PRESS);
            player.hit(30);
            // With a result in every round the run would not fit into a minute.
            if (round % 10 == 0) {
                player.giveUp();
                player.awaitResult();
                drawNextFrame();
            }
            m_game.forget();
            if (round == 10)
                afterTen = megabytes("VmRSS:");
        }
        const double atEnd = megabytes("VmRSS:");
        printRow("memory after 200 rounds against after 10",
                 formatted("%.3f x (%.1f / %.1f MB)", atEnd / afterTen, atEnd, afterTen), "<= 1.02",
                 atEnd <= 1.02 * afterTen);
        printRow("building the lobby, to its first frame", formatted("%.0f ms", median(lobbies)), "<= 150",
                 median(lobbies) <= 150);
        printRow("building a battle, to its first frame", formatted("%.0f ms", median(battles)), "<= 150",
                 median(battles) <= 150);
    }

    /// The peak comes when the lobby has all its side screens cached and leaves for a battle.
    void measurePeak(double bareWindow)
    {
        msToChangeTo(SCENE_MENU);
        for (const int code : {LAYER_BOSS, LAYER_MEDAL, LAYER_PARTS, LAYER_UPGRADE, LAYER_SHOP, LAYER_OPT, LAYER_DIC}) {
            m_game.openSideScreen(code);
            drawNextFrame();
            m_game.back();
        }
        msToChangeTo(SCENE_BATTLE);
        const double peak = megabytes("VmHWM:");
        printRow("peak memory above a bare SDL window",
                 formatted("%.0f MB (%.0f - %.0f MB)", peak - bareWindow, peak, bareWindow), "<= 100",
                 peak - bareWindow <= 100);
    }

private:
    void drawNextFrame()
    {
        m_game.step();
        runtime().drawFrame();
        awaitPixels(m_window.renderer().handle());
    }

    /// From the leave code to the new scene's first frame. The fade is stepped through without waiting, so
    /// it hides none of the loading.
    double msToChangeTo(int scene)
    {
        const Scene* old = scenes().runningScene();
        Game::find<SceneScreen>()->m_nNextScene = scene;
        const double ms = msFor([&] {
            m_game.stepUntil([] { return !scenes().takesInput(); });
            drawNextFrame();
            m_game.stepUntil([old] { return scenes().runningScene() != old; });
            drawNextFrame();
        });
        m_game.stepUntil([] { return scenes().takesInput(); });
        return ms;
    }

    Window m_window = openWindow();
    RandomSource m_dice{1};
    Game m_game;
    SdlAudio m_audio{VARNOLE_ASSET_FOLDER};
};

/// The peak memory of a process that draws one small texture, so that the driver is wholly loaded.
double runBareWindow()
{
    Window window = openWindow();
    SDL_Renderer* sdl = window.renderer().handle();
    SDL_RenderClear(sdl);
    SDL_RenderCopy(sdl, SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1), nullptr,
                   nullptr);
    SDL_RenderPresent(sdl);
    awaitPixels(sdl);
    return megabytes("VmHWM:");
}

/// The moment at which a first run, with a real save file and real sound, has drawn its first frame.
double runLaunch()
{
    const TempFolder folder;
    setLogSink([](const std::string&) {});
    SqliteStore store(folder.path);
    Window window = openWindow();
    SdlAudio audio(VARNOLE_ASSET_FOLDER);
    RecordingHost host;
    Platform platform{store, audio, host, VARNOLE_ASSET_FOLDER, folder.path};
    AppDelegate application;
    Runtime game(application, platform, window.renderer());
    game.launch();
    game.step();
    game.drawFrame();
    awaitPixels(window.renderer().handle());
    return nowInMs();
}

/// Runs this program again with one argument and returns the number it prints.
double inNewProcess(std::string mode)
{
    const TempFolder folder;
    const std::string output = folder.path / "result";
    posix_spawn_file_actions_t redirect;
    posix_spawn_file_actions_init(&redirect);
    posix_spawn_file_actions_addopen(&redirect, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    std::string self = "/proc/self/exe";
    char* arguments[] = {self.data(), mode.data(), nullptr};
    if (pid_t child = 0; posix_spawn(&child, self.c_str(), &redirect, nullptr, arguments, environ) == 0)
        waitpid(child, nullptr, 0);
    posix_spawn_file_actions_destroy(&redirect);
    double result = 0;
    if (!(std::ifstream(output) >> result))
        throw std::runtime_error("no result from " + mode);
    return result;
}

void measureAll()
{
    std::printf("| %-52s | %-38s | %-9s | %-6s |\n|---|---|---|---|\n", "figure", "measured", "target", "within");
    const double bareWindow = inNewProcess("--bare-window");
    Samples launches;
    for (int i = 0; i < 3; ++i) {
        const double start = nowInMs();
        launches.push_back(inNewProcess("--launch") - start);
    }
    printRow("launch to first frame", formatted("%.0f ms", median(launches)), "<= 500", median(launches) <= 500);

    Benchmark benchmark;
    // Memory first: the other measurements jump from battle to battle undrawn, which no player can.
    benchmark.measureRounds();
    benchmark.measurePeak(bareWindow);
    benchmark.measureWholeFrame();
    benchmark.measureSteps();
    benchmark.measurePresses();
    benchmark.measureIdleLobby();
}

} // namespace

int main(int argc, char** argv)
{
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const std::string_view mode = argc > 1 ? argv[1] : "";
    try {
        if (mode.empty())
            measureAll();
        else
            std::printf("%f\n", mode == "--launch" ? runLaunch() : runBareWindow());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
