#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "server/Database.h"

namespace server {

// The writes of one connection that writes alone, committed in groups: whatever arrives while
// a group runs waits and then runs in the next one, each piece of work under its own
// savepoint, so that one's failure or rerun undoes only itself. A group commits once and
// syncs once, and no result leaves before the commit that holds its writes is as durable as
// the work asks.
class GroupCommit {
  public:
    // One piece of work: its writes on the connection, and its result.
    using Work = std::function<std::string(Database&)>;

    // A conflict with another connection's work is run again from the start, this many times
    // in all.
    static constexpr int kAttempts = 4;

    explicit GroupCommit(Database& writer, std::size_t maxGroup = 64);

    // Runs `work` in a group and returns its result once committed, and once synced too when
    // `mustLast` or when the database syncs every commit that changed something. Throws what
    // the work threw on its last attempt (its writes undone), or DatabaseError when the
    // group's commit or sync failed.
    std::string run(const Work& work, bool mustLast);

    // Work waiting for a group to take it.
    std::size_t waiting() const;
    std::uint64_t groupsCommitted() const;

    // Whether a commit must survive power loss: when asked to, and with every commit synced,
    // when rows changed since `changesBefore`.
    static bool mustSync(Database& db, bool asked, std::int64_t changesBefore);

  private:
    // One piece of work on its way. Shared by its own thread and the one running its group,
    // so that telling it it is done never touches a job its thread has already let go of.
    struct Job {
        Job(const Work& w, bool last) : work(&w), mustLast(last) {}
        const Work* work;
        bool mustLast;
        std::string result;
        std::exception_ptr failure;
        bool sync = false;
        // Under `mutex`: each thread waits on its own job, so waking the threads of a group
        // one after another never has them queue for one lock.
        std::mutex mutex;
        std::condition_variable wake;
        bool done = false;
        bool lead = false;  // its thread is to run the next group
    };
    using JobPtr = std::shared_ptr<Job>;

    static void finish(Job& job);
    static void handLead(Job& job);

    // Runs the group that `own`, first in the queue, heads; then hands the lead to the next
    // job waiting, if any, before telling the group's other threads they are done.
    void lead(Job& own);
    // Runs and commits one group; throws when the commit fails.
    void commitGroup(std::deque<JobPtr>& group);
    // One job under its savepoint; false when its failure ended the whole transaction.
    bool runOne(Job& job);

    Database& _db;
    const std::size_t _maxGroup;
    mutable std::mutex _mutex;
    std::deque<JobPtr> _queue;
    bool _leading = false;  // a thread is running a group, or has been told to
    std::uint64_t _groups = 0;
};

}  // namespace server
