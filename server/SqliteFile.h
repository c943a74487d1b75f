#pragma once

#include <sqlite3.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace server {

// What the connections of this process to one SQLite file share.
// - The writer's turn: writers queue here rather than in SQLite's busy handler, which polls
//   with sleeps of up to 100 ms and so gives waiting writers long tails.
// - The log's checkpoints: run on a thread and connection of their own while any connection
//   is open, so that no writer or reader waits for the disk syncs a checkpoint makes.
// - The log's sync: a commit at synchronous=NORMAL has written its frames to the log without
//   syncing it, so syncing the log once makes every commit written before durable; commits
//   that wait together share one sync.
class SqliteFile {
  public:
    // The one of this database file, made on first use.
    static SqliteFile& of(const std::string& databasePath);

    explicit SqliteFile(std::string databasePath);
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    // A connection of this process opens and closes; the checkpoints run between the first
    // opening and the last closing.
    void attach();
    void detach();
    void lockWriter() { _writer.lock(); }
    void unlockWriter() { _writer.unlock(); }
    // The log's length in pages after a commit; asks for a checkpoint once it has grown by
    // SQLite's usual checkpoint length since the last one.
    void logWritten(int pages);
    // Returns once every commit this thread has made is on the disk; throws DatabaseError
    // when the log cannot be synced.
    void syncLog();

  private:
    void checkpointLoop();

    std::string _databasePath;
    std::string _logPath;
    std::mutex _writer;

    std::mutex _checkpointMutex;
    std::condition_variable _checkpointWake;
    std::thread _checkpointer;
    int _attached = 0;
    bool _checkpointDue = false;
    int _lastPages = 0;
    int _nextCheckpointAt = 0;

    std::mutex _mutex;
    std::condition_variable _synced;
    std::uint64_t _requested = 0;
    std::uint64_t _done = 0;
    bool _syncing = false;
};

}  // namespace server
