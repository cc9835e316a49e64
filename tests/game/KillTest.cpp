#include "Classes/data/GDataClass.h"
#include "Classes/data/GameDBClass.h"
#include "engine/services/SqliteStore.h"
#include "tests/support/Recorders.h"
#include "tests/support/Setting.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

using namespace engine;

namespace {

/// The game's state on a real save file.
struct Save {
    explicit Save(RecordingPlatform& rest) : store(rest.dataFolder.path), platform{store, rest.audio, rest.host, {}, {}}
    {
        setPlatform(&platform);
        g_GameDB = &tables;
        tables.init();
        state.init();
    }
    ~Save() { g_GameDB = nullptr; }

    SqliteStore store;
    Platform platform;
    GameDBClass tables;
    GDataClass state;
};

/// Counts up for ever: the first and the last saved number together in one flush, then the gems in another.
[[noreturn]] void saveUntilKilled(RecordingPlatform& rest, std::atomic<int>& flushed)
{
    Save save(rest);
    for (int count = save.state.m_nBestPower + 1;; ++count) {
        save.state.m_nBestPower = save.state.m_nTotalTouch = count;
        save.state.saveDataAll();
        save.state.getNut(count - static_cast<int>(save.state.m_nNut));
        flushed = count;
        rest.forget();
    }
}

/// VARNOLE_KILLS=1000 makes it a long run.
TEST(KillTest, TheSaveAlwaysOpensAndHoldsEveryFlushThatReturned)
{
    RecordingPlatform rest;
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& flushed = *new (shared) std::atomic<int>(0);

    for (int round = 0; round < setting("VARNOLE_KILLS", 20); ++round) {
        const int before = flushed;
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0)
            saveUntilKilled(rest, flushed);
        // Every fourth kill may strike while the file is still being created or opened.
        for (int waited = 0; round % 4 != 0 && flushed == before && waited < 10000; ++waited)
            usleep(1000);
        usleep(static_cast<useconds_t>(rest.dice.integer(0, round % 4 == 0 ? 4000 : 30000)));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << round;

        const Save save(rest);
        ASSERT_FALSE(std::filesystem::exists(rest.dataFolder.path / "save.db.damaged")) << round;
        ASSERT_GE(static_cast<int>(save.state.m_nNut), flushed) << round;
        ASSERT_GE(save.state.m_nBestPower, flushed) << round;
        ASSERT_EQ(save.state.m_nBestPower, save.state.m_nTotalTouch) << "half a flush, in round " << round;
    }
    EXPECT_GT(flushed, 0);
    munmap(shared, sizeof(int));
}

} // namespace
