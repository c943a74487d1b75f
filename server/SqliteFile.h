#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace server {

// What the connections of this process to one SQLite file share.
// - The writer's turn: writers queue here rather than in SQLite's busy handler, which polls
//   with sleeps of up to 100 ms and so gives waiting writers long tails.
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
    // Returns once every commit this thread has made is on the disk; throws DatabaseError
    // when the log cannot be synced.
    void syncLog();

  private:
    std::string _logPath;
    std::mutex _writer;
    std::mutex _mutex;
    std::condition_variable _synced;
    std::uint64_t _requested = 0;
    std::uint64_t _done = 0;
    bool _syncing = false;
};

}  // namespace server
