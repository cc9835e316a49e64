#pragma once

#include "engine/services/KeyValueStore.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace engine {

/// Keeps the saved state in save.db of a data folder, one transaction per flush.
class SqliteStore : public KeyValueStore {
public:
    /// Creates the folder when it is missing. A damaged file is renamed and an empty store begun.
    /// Throws std::runtime_error, with one line for the player, when the folder or the file cannot be
    /// used or another copy of the game has it.
    explicit SqliteStore(const std::filesystem::path& folder);
    ~SqliteStore() override;

private:
    class FolderLock;
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    bool commit(const std::vector<std::string>& keys) override;
    /// Returns an SQLite result code.
    int load(const std::filesystem::path& file);
    void setAside(const std::filesystem::path& file);
    int execute(const char* sql);

    std::unique_ptr<FolderLock> m_lock;
    std::unique_ptr<sqlite3, Closer> m_database;
};

} // namespace engine
