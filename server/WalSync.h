#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace server {

// Makes commits of a SQLite file in WAL mode durable after the fact: a commit at
// synchronous=NORMAL has written its frames to the log without syncing it, so syncing the log
// once covers every commit written before. Commits that wait together share one sync.
class WalSync {
  public:
    // The one of this database file, made on first use.
    static WalSync& of(const std::string& databasePath);

    explicit WalSync(std::string logPath) : _logPath(std::move(logPath)) {}
    // Returns once every commit this thread has made is on the disk; throws DatabaseError
    // when the log cannot be synced.
    void sync();

  private:
    std::string _logPath;
    std::mutex _mutex;
    std::condition_variable _synced;
    std::uint64_t _requested = 0;
    std::uint64_t _done = 0;
    bool _syncing = false;
};

}  // namespace server
