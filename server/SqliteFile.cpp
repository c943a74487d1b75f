#include "server/SqliteFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>

#include "server/DatabaseError.h"

namespace server {

namespace {

// SQLite's own default length of the log between checkpoints.
constexpr int kCheckpointPages = 1000;
// A log this long is copied in full, with the writers waiting for the last few pages.
constexpr int kLongLogPages = 8 * kCheckpointPages;

}  // namespace

SqliteFile& SqliteFile::of(const std::string& databasePath) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<SqliteFile>> all;
    std::lock_guard<std::mutex> lock(mutex);
    std::unique_ptr<SqliteFile>& one = all[databasePath];
    if (!one) {
        one = std::make_unique<SqliteFile>(databasePath);
    }
    return *one;
}

SqliteFile::SqliteFile(std::string databasePath)
    : _databasePath(std::move(databasePath)),
      _logPath(_databasePath + "-wal"),
      _nextCheckpointAt(kCheckpointPages) {}

SqliteFile::~SqliteFile() {
    if (_checkpointer.joinable()) {
        {
            std::lock_guard<std::mutex> lock(_checkpointMutex);
            _attached = 0;
        }
        _checkpointWake.notify_all();
        _checkpointer.join();
    }
}

void SqliteFile::attach() {
    std::unique_lock<std::mutex> lock(_checkpointMutex);
    if (_attached++ > 0) {
        return;
    }
    // A thread of a former generation may still be closing its connection.
    if (_checkpointer.joinable()) {
        std::thread old = std::move(_checkpointer);
        lock.unlock();
        old.join();
        lock.lock();
    }
    _checkpointDue = false;
    _checkpointer = std::thread([this] { checkpointLoop(); });
}

void SqliteFile::detach() {
    std::thread ending;
    {
        std::lock_guard<std::mutex> lock(_checkpointMutex);
        if (--_attached > 0) {
            return;
        }
        ending = std::move(_checkpointer);
    }
    _checkpointWake.notify_all();
    // Its connection closes before the caller goes on, so a closed database leaves no handle
    // behind that would keep the log.
    if (ending.joinable()) {
        ending.join();
    }
}

void SqliteFile::logWritten(int pages) {
    std::lock_guard<std::mutex> lock(_checkpointMutex);
    // A log that starts over from its beginning has been copied in full.
    if (pages < _lastPages) {
        _nextCheckpointAt = kCheckpointPages;
    }
    _lastPages = pages;
    if (pages >= _nextCheckpointAt) {
        // Counted from here: a checkpoint that readers kept from copying everything leaves a
        // long log, which must not ask for a checkpoint after every commit.
        _nextCheckpointAt = pages + kCheckpointPages;
        _checkpointDue = true;
        _checkpointWake.notify_one();
    }
}

void SqliteFile::checkpointLoop() {
    sqlite3* db = nullptr;
    std::unique_lock<std::mutex> lock(_checkpointMutex);
    while (true) {
        _checkpointWake.wait(lock, [this] { return _checkpointDue || _attached == 0; });
        if (_attached == 0) {
            break;
        }
        _checkpointDue = false;
        lock.unlock();
        // A new connection learns the file is in WAL mode once it has read the header.
        if (db == nullptr &&
            (sqlite3_open_v2(_databasePath.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
             sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK)) {
            sqlite3_close(db);
            db = nullptr;
        }
        if (db != nullptr) {
            // Passive: it waits for no one; what it cannot copy yet, the next one does.
            int logPages = 0;
            sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, &logPages, nullptr);
            if (logPages >= kLongLogPages) {
                // Writers that never pause would keep the log from ever starting over: the
                // rest is copied with them held back, so the next writer starts it anew.
                std::lock_guard<std::mutex> writer(_writer);
                sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            }
        }
        lock.lock();
    }
    lock.unlock();
    sqlite3_close_v2(db);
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
