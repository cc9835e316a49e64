/*
 * Keeps the key-value store in an SQLite file, under a lock that shuts other copies of the game
 * out of the folder. The constructor takes the lock and loads the rows into m_values; a damaged
 * file is renamed and a new one made in its place. After that, reads come from memory, and commit
 * writes the changed keys in one transaction.
 */
#include "engine/services/SqliteStore.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace fs = std::filesystem;

namespace engine {
namespace {

class Statement {
public:
    Statement(sqlite3* database, const char* sql)
        : m_prepared(sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr))
    {
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_statement); }

    // A failed prepare surfaces here with its own error code, so callers need to check only the
    // steps.
    int step() { return m_prepared == SQLITE_OK ? sqlite3_step(m_statement) : m_prepared; }
    void reset() { sqlite3_reset(m_statement); }

    void bind(int index, std::int64_t value) { sqlite3_bind_int64(m_statement, index, value); }
    void bind(int index, double value) { sqlite3_bind_double(m_statement, index, value); }
    void bind(int index, const std::string& value)
    {
        // SQLITE_STATIC means that SQLite does not copy the text: the string must stay unchanged
        // until the statement is bound anew or finalized.
        sqlite3_bind_text64(m_statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    std::string text(int column)
    {
        // The text is fetched before its length, because fetching may convert it. Using the length
        // keeps embedded zero bytes.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))) : "";
    }

    KeyValueStore::Value value(int column)
    {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER:
            return std::int64_t{sqlite3_column_int64(m_statement, column)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(m_statement, column);
        default:
            return text(column);
        }
    }

private:
    // Must stay above m_prepared: members are initialized in this order, and the null would
    // otherwise overwrite the prepared statement.
    sqlite3_stmt* m_statement = nullptr;
    int m_prepared;
};

/// Our statements are fixed, so the generic error can only mean a table of another shape.
bool meansDamage(int result)
{
    // A locked, full or read-only file is not damaged, and must not be set aside.
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

} // namespace

/// The system drops the lock with the process, so a crash leaves nothing stale.
class SqliteStore::FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
    {
        std::error_code error;
        fs::create_directories(folder, error);
        if (!error && access(folder.c_str(), W_OK) == 0)
            m_file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_file < 0)
            throw std::runtime_error("cannot write to the data folder " + folder.string() + ": " +
                                     (error ? error.message() : std::strerror(errno)));
        // Only a lock held elsewhere stops the game; where the file system cannot lock at all, it
        // goes on without one.
        if (flock(m_file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(m_file);
            throw std::runtime_error("another copy of the game is using " + folder.string());
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(m_file); }

private:
    int m_file = -1;
};

void SqliteStore::Closer::operator()(sqlite3* database) const
{
    sqlite3_close(database);
}

SqliteStore::SqliteStore(const fs::path& folder) : m_lock(std::make_unique<FolderLock>(folder))
{
    const fs::path file = folder / "save.db";
    int result = load(file);
    // The second load finds no file and creates one. If that fails too, or the first failure was
    // not damage, the constructor throws.
    if (meansDamage(result)) {
        setAside(file);
        result = load(file);
    }
    if (result != SQLITE_OK)
        throw std::runtime_error("cannot open " + file.string() + ": " + sqlite3_errstr(result));
}

SqliteStore::~SqliteStore()
{
    // Flushed here because in the base class's destructor commit would no longer be this class's.
    flush();
}

int SqliteStore::load(const fs::path& file)
{
    sqlite3* database = nullptr;
    int result = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Taken over even on failure, since SQLite usually hands out a connection that must be closed
    // then too.
    m_database.reset(database);
    if (result != SQLITE_OK)
        return result;
    // SQLite may open a write-protected file read-only without reporting an error.
    if (sqlite3_db_readonly(database, "main") == 1)
        return SQLITE_READONLY;

    // Until the file has proved sound nothing writes to it, not even the closing of this connection.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(database, 500);
    {
        // In a block of its own, because a statement stopped at a row keeps its read transaction
        // open until it is finalized.
        Statement check(database, "PRAGMA integrity_check(1)");
        if (result = check.step(); result != SQLITE_ROW)
            return result;
        if (check.text(0) != "ok")
            return SQLITE_CORRUPT;
    }
    if (result = execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)"); result != SQLITE_OK)
        return result;

    // An earlier load may have read some rows before it failed.
    m_values.clear();
    Statement rows(database, "SELECT key, value FROM kv");
    while ((result = rows.step()) == SQLITE_ROW)
        m_values.insert_or_assign(rows.text(0), rows.value(1));
    if (result != SQLITE_DONE)
        return result;

    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // With WAL and NORMAL a power cut may lose the latest commits but does not corrupt the file.
    result = execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    // From here on a frame must not wait for another program's lock: the flush is tried again later.
    sqlite3_busy_timeout(database, 0);
    return result;
}

void SqliteStore::setAside(const fs::path& file)
{
    // Closed before its files are renamed. Names already taken are passed over: save.db.damaged,
    // then save.db.damaged-2, and so on.
    m_database.reset();
    std::string kept = file.string() + ".damaged";
    for (int copy = 2; fs::exists(kept); ++copy)
        kept = file.string() + ".damaged-" + std::to_string(copy);
    // The main file goes last. If it went first and the run broke off, the next start would create
    // a new save.db beside an old journal.
    for (const char* companion : {"-wal", "-shm", "-journal", ""}) {
        if (fs::exists(file.string() + companion))
            fs::rename(file.string() + companion, kept + companion);
    }
    std::fprintf(stderr, "The saved game was damaged. It is kept as %s, and a new game starts.\n", kept.c_str());
}

bool SqliteStore::commit(const std::vector<std::string>& keys)
{
    if (keys.empty())
        return true;
    // IMMEDIATE takes the write lock at once, so a busy database fails here, before any row is
    // written.
    bool written = execute("BEGIN IMMEDIATE") == SQLITE_OK;
    Statement put(m_database.get(), "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)");
    for (auto key = keys.begin(); written && key != keys.end(); ++key) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        put.reset();
        put.bind(1, *key);
        // The overload of bind follows the stored type, so a value loads again as the same kind.
        std::visit([&put](const auto& value) { put.bind(2, value); }, m_values.at(*key));
        written = put.step() == SQLITE_DONE;
    }
    if (written && execute("COMMIT") == SQLITE_OK)
        return true;
    // The message is read before the rollback replaces it. If BEGIN itself failed, the rollback
    // has nothing to undo and its result is ignored.
    logLine("saving failed, will try again with the next change: %s", sqlite3_errmsg(m_database.get()));
    put.reset();
    execute("ROLLBACK");
    return false;
}

int SqliteStore::execute(const char* sql)
{
    return sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr);
}

} // namespace engine
