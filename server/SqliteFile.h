#pragma once

#include <sqlite3.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace server {

// What the connections of this process to one SQLite file share.
// - The writer's turn: writers queue here rather than in SQLite's busy handler, which polls
//   with sleeps of up to 100 ms and so gives waiting writers long tails.
// - The log's checkpoints: run by a committing connection once it has let the next writer in,
//   never by the writer holding the lock, one at a time.
// - The log's sync: a commit at synchronous=NORMAL has written its frames to the log without
//   syncing it, so syncing the log once makes every commit written before durable; commits
//   that wait together share one sync.
class SqliteFile {
  public:
    // The one of this database file, made on first use.
    static SqliteFile& of(const std::string& databasePath);

    explicit SqliteFile(std::string logPath) : _logPath(std::move(logPath)) {}

    void lockWriter() { _writer.lock(); }
    void unlockWriter() { _writer.unlock(); }
    // Copies the log into the file as far as no reader still needs it; skipped while another
    // connection does it.
    void checkpoint(sqlite3* db);
    // Returns once every commit this thread has made is on the disk; throws DatabaseError
    // when the log cannot be synced.
    void syncLog();

  private:
    std::string _logPath;
    std::mutex _writer;
    std::mutex _checkpointing;
    std::mutex _mutex;
    std::condition_variable _synced;
    std::uint64_t _requested = 0;
    std::uint64_t _done = 0;
    bool _syncing = false;
};

}  // namespace server
