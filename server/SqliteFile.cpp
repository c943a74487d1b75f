#include "server/SqliteFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>

#include "server/DatabaseError.h"

namespace server {

SqliteFile& SqliteFile::of(const std::string& databasePath) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<SqliteFile>> all;
    std::lock_guard<std::mutex> lock(mutex);
    std::unique_ptr<SqliteFile>& one = all[databasePath];
    if (!one) {
        one = std::make_unique<SqliteFile>(databasePath + "-wal");
    }
    return *one;
}

void SqliteFile::checkpoint(sqlite3* db) {
    std::unique_lock<std::mutex> lock(_checkpointing, std::try_to_lock);
    if (lock.owns_lock()) {
        // Passive: it waits for no one; what it cannot copy yet, the next one does.
        sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

void SqliteFile::syncLog() {
    std::unique_lock<std::mutex> lock(_mutex);
    const std::uint64_t ticket = ++_requested;
    while (_done < ticket) {
        if (_syncing) {
            _synced.wait(lock);
            continue;
        }
        // This thread syncs for every commit that has asked so far.
        _syncing = true;
        const std::uint64_t upTo = _requested;
        lock.unlock();
        const int fd = ::open(_logPath.c_str(), O_RDONLY | O_CLOEXEC);
        // No log: the last connection checkpointed it into the file, and synced that.
        const bool ok = fd < 0 ? errno == ENOENT : ::fdatasync(fd) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
        lock.lock();
        _syncing = false;
        if (ok) {
            _done = std::max(_done, upTo);
        }
        _synced.notify_all();
        if (!ok) {
            throw DatabaseError("cannot sync the database log");
        }
    }
}

}  // namespace server
