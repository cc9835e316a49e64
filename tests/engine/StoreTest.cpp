/*
 * Runs SqliteStore against real files and looks at what reached the disk. A test writes through
 * one store, lets it close, and then reads through a new store, a raw sqlite3 connection or the
 * bytes of the file. The fixture names one folder and the save file in it. Since a second store on
 * the same folder is refused while the first is open, the scopes and temporaries in the tests
 * decide when a file is free again.
 */
#include "engine/services/SqliteStore.h"
#include "tests/support/Recorders.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace fs = std::filesystem;

namespace {

class StoreTest : public testing::Test, public RecordingPlatform {
protected:
    /// Another program's connection to the save file.
    std::shared_ptr<sqlite3> outsider(const char* sql) const
    {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        // The connection closes with the last copy of the pointer. A caller that drops the result
        // has run its SQL and let go of the file; a caller that keeps it keeps its locks too.
        return {database, sqlite3_close};
    }
    static std::string contentOf(const fs::path& path)
    {
        std::ostringstream content;
        content << std::ifstream(path, std::ios::binary).rdbuf();
        return content.str();
    }
    void saveGems(int gems) const
    {
        SqliteStore saved(folder);
        saved.setInt("gems", gems);
        saved.flush();
    }

    // Nothing here creates these two levels, so the first store has to. The path of the file is
    // built from this member, which must therefore stay declared before it.
    fs::path folder = dataFolder.path / "new" / "folder";
    fs::path file = folder / "save.db";
};

TEST_F(StoreTest, KeepsEachKindAndReadsAnythingElseAsNothing)
{
    // The quote would end an SQL literal if the text were pasted into a statement, and the rest
    // checks that neither format signs nor Hangul are altered.
    const std::string nasty = "'); DROP TABLE kv; -- %s 한";
    {
        SqliteStore saved(folder);
        saved.setBool("flag", true);
        saved.setInt("int", -2000000000);
        saved.setFloat("float", 0.1f);
        saved.setString(nasty, nasty);
        saved.flush();
    }
    // Sorted by key the three rows are flag, float, int, which makes the joined types
    // "integer,real,integer".
    outsider("INSERT INTO kv VALUES('word', 'seven'), ('null', NULL), ('blob', x'00ff'), ('huge', 1e300);"
             "INSERT INTO kv SELECT 'types', group_concat(typeof(value)) FROM"
             " (SELECT value FROM kv WHERE key IN ('flag', 'float', 'int') ORDER BY key)");

    const SqliteStore saved(folder);
    EXPECT_TRUE(saved.getBool("flag"));
    EXPECT_EQ(saved.getInt("int"), -2000000000);
    EXPECT_EQ(saved.getFloat("float"), 0.1f);
    EXPECT_EQ(saved.getString(nasty), nasty);
    EXPECT_EQ(saved.getString("types"), "integer,real,integer");
    EXPECT_EQ(saved.getInt("huge"), INT_MAX);
    EXPECT_EQ(saved.getString("missing"), "");
    for (const char* key : {"missing", "word", "null", "blob"}) {
        EXPECT_FALSE(saved.getBool(key)) << key;
        EXPECT_EQ(saved.getInt(key), 0) << key;
        EXPECT_EQ(saved.getFloat(key), 0) << key;
    }
}

TEST_F(StoreTest, EachDamagedFileIsKeptUntouchedAndANewGameStarts)
{
    saveGems(5);
    const std::string sound = contentOf(file);
    // Both cuts count on a sound file of more than 5000 bytes. The second damage keeps the first
    // 4096 bytes and overwrites the rest, the third just ends early. The names count up because
    // the files kept earlier stay in the folder.
    const std::pair<const char*, std::string> damages[] = {
        {"save.db.damaged", "this is no database, whatever its name says"},
        {"save.db.damaged-2", sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x7F')},
        {"save.db.damaged-3", sound.substr(0, 5000)},
    };
    for (const auto& [keptAs, content] : damages) {
        // The temporary stream closes at the end of the statement, so the content is written out
        // before the store opens the file.
        std::ofstream(file, std::ios::binary) << content;
        testing::internal::CaptureStderr();
        EXPECT_EQ(SqliteStore(folder).getInt("gems"), 0);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(keptAs));
        EXPECT_TRUE(contentOf(folder / keptAs) == content) << keptAs;
    }
    saveGems(6);
    EXPECT_EQ(SqliteStore(folder).getInt("gems"), 6);
}

TEST_F(StoreTest, ALockedFileABadFolderAndASecondCopyAreErrorsThatHarmNothing)
{
    saveGems(5);
    const auto refused = [](const char* why) { return ThrowsMessage<std::runtime_error>(HasSubstr(why)); };
    {
        const SqliteStore first(folder);
        EXPECT_THAT([&] { SqliteStore{folder}; }, refused("another copy"));
    }
    {
        // The lock lasts as long as this pointer, so it must be a named variable.
        const auto lock = outsider("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
        EXPECT_THAT([&] { SqliteStore{folder}; }, refused("locked"));
    }
    EXPECT_THAT([&] { SqliteStore{file / "below a file"}; }, refused("cannot write"));
    EXPECT_EQ(SqliteStore(folder).getInt("gems"), 5);

    // A folder in place of the file is an error and not damage, so nothing may be moved aside.
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_THAT([&] { SqliteStore{folder}; }, refused("cannot open"));
    EXPECT_FALSE(fs::exists(folder / "save.db.damaged"));
}

TEST_F(StoreTest, AFlushOnAFullDiskIsLoggedAndGoesOutWithTheNext)
{
    const auto rowsOnDisk = [this] {
        int rows = 0;
        const auto count = [](void* counter, int, char**, char**) {
            ++*static_cast<int*>(counter);
            return SQLITE_OK;
        };
        sqlite3_exec(outsider("").get(), "SELECT * FROM kv", count, &rows, nullptr);
        return rows;
    };
    SqliteStore saved(folder);
    saved.setInt("first", 1);
    saved.flush();

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // No file may now grow past the present size of the log, so the next append fails. The hard
    // limit stays as it was, because an ordinary process could not raise it again.
    const rlimit full{fs::file_size(folder / "save.db-wal"), roomy.rlim_max};
    // By default this signal ends the process; ignored, it lets the write return an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    saved.setInt("second", 2);
    saved.flush();
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(countContaining(log, "saving failed"), 1);
    EXPECT_EQ(saved.getInt("second"), 2);
    EXPECT_EQ(rowsOnDisk(), 1);

    saved.setInt("third", 3);
    saved.flush();
    // The row that failed is written along with the new one: 1 + 2 = 3.
    EXPECT_EQ(rowsOnDisk(), 3);
}

} // namespace
