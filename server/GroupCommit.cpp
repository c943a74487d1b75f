/*
 * Runs work from many threads on one connection and commits it together. A caller queues its job
 * and either leads a group itself or sleeps until another thread finishes the job or hands it the
 * lead. The leader takes jobs off the queue, runs them in one transaction, passes the lead on and
 * then syncs for the jobs that need it. The queue, the leading flag and the group count share one
 * mutex, while each job's own mutex guards its done and lead flags. The lead moves on only after
 * the group's transaction has ended, so two groups never mix their writes.
 */
#include "server/GroupCommit.h"

namespace server {

GroupCommit::GroupCommit(Database& writer, std::size_t maxGroup)
    : _db(writer), _maxGroup(maxGroup > 0 ? maxGroup : 1) {}

bool GroupCommit::mustSync(Database& db, bool asked, std::int64_t changesBefore) {
    return asked || (db.fullSync() && db.changesSoFar() != changesBefore);
}

std::size_t GroupCommit::waiting() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _queue.size();
}

std::uint64_t GroupCommit::groupsCommitted() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _groups;
}

std::string GroupCommit::run(const Work& work, bool mustLast) {
    // The job holds only a pointer to `work`, which stays valid because this call does not return
    // before the job is finished.
    const JobPtr job = std::make_shared<Job>(work, mustLast);
    bool leads = false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(job);
        if (!_leading) {
            // Nobody runs a group: this thread runs the one its job is first in.
            _leading = true;
            leads = true;
        }
    }
    if (!leads) {
        std::unique_lock<std::mutex> lock(job->mutex);
        // The flags are tested under the lock, so a wake-up sent before the wait begins is not
        // lost.
        job->wake.wait(lock, [&] { return job->done || job->lead; });
        leads = !job->done;
    }
    if (leads) {
        lead(*job);
    }
    if (job->failure) {
        std::rethrow_exception(job->failure);
    }
    return std::move(job->result);
}

void GroupCommit::lead(Job& own) {
    std::deque<JobPtr> group;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        while (!_queue.empty() && group.size() < _maxGroup) {
            group.push_back(_queue.front());
            _queue.pop_front();
        }
    }
    std::exception_ptr groupFailure;
    try {
        commitGroup(group);
    } catch (...) {
        groupFailure = std::current_exception();
    }
    // The next group may start while this one's sync runs: they then share it.
    JobPtr next;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!groupFailure) {
            ++_groups;
        }
        if (_queue.empty()) {
            // Cleared under the same lock that found the queue empty: a job arriving later sees no
            // leader and leads itself. Otherwise the flag stays set for the next leader, whose job
            // is left at the front of the queue.
            _leading = false;
        } else {
            next = _queue.front();
        }
    }
    if (next) {
        handLead(*next);
    }
    std::deque<JobPtr> syncing;
    for (const JobPtr& one : group) {
        if (groupFailure) {
            // A job that failed by itself keeps its own error; the others get the group's.
            if (!one->failure) {
                one->failure = groupFailure;
            }
            one->sync = false;
        }
        if (one->sync) {
            // Jobs that need no sync are released at once instead of waiting for the disk. The
            // leader's own job is never signalled, since its thread is this one.
            syncing.push_back(one);
        } else if (one.get() != &own) {
            finish(*one);
        }
    }
    if (!syncing.empty()) {
        std::exception_ptr syncFailure;
        try {
            _db.makeDurable();
        } catch (...) {
            // The commit already stands here, so this failure means only that its durability is
            // not confirmed.
            syncFailure = std::current_exception();
        }
        for (const JobPtr& one : syncing) {
            if (syncFailure) {
                one->failure = syncFailure;
            }
            if (one.get() != &own) {
                finish(*one);
            }
        }
    }
}

void GroupCommit::finish(Job& job) {
    {
        std::lock_guard<std::mutex> lock(job.mutex);
        job.done = true;
    }
    job.wake.notify_one();
}

void GroupCommit::handLead(Job& job) {
    {
        std::lock_guard<std::mutex> lock(job.mutex);
        job.lead = true;
    }
    job.wake.notify_one();
}

void GroupCommit::commitGroup(std::deque<JobPtr>& group) {
    std::deque<JobPtr> todo = group;
    while (!todo.empty()) {
        _db.begin(Connection::Begin::Write);
        bool lost = false;
        for (std::size_t i = 0; i < todo.size(); ++i) {
            if (!runOne(*todo[i])) {
                // Its failure ended the transaction and took the others' writes with it: it
                // stays failed, and the others run again in a new one.
                todo.erase(todo.begin() + static_cast<std::ptrdiff_t>(i));
                lost = true;
                break;
            }
            if (i + 1 == todo.size()) {
                // What arrived meanwhile joins before the commit: it would wait for this
                // group anyway, and shares its commit instead of making one of its own.
                std::lock_guard<std::mutex> lock(_mutex);
                while (!_queue.empty() && group.size() < _maxGroup) {
                    group.push_back(_queue.front());
                    todo.push_back(_queue.front());
                    _queue.pop_front();
                }
            }
        }
        if (lost) {
            _db.rollback();
            // Jobs that had already run in the lost transaction start afresh. Work can therefore
            // be called several times and should have no effects outside the database.
            for (const JobPtr& one : todo) {
                one->result.clear();
                one->failure = nullptr;
                one->sync = false;
            }
            continue;
        }
        try {
            _db.commit();
        } catch (...) {
            _db.rollback();
            throw;
        }
        return;
    }
}

bool GroupCommit::runOne(Job& job) {
    // Undoes the job's writes; false when the transaction they were in is gone.
    const auto undo = [this] {
        if (!_db.inTransaction()) {
            return false;
        }
        try {
            _db.rollBackSavepoint();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        // Read anew for each attempt, so changes of an attempt that was undone do not make this
        // one sync.
        const std::int64_t changes = _db.changesSoFar();
        try {
            _db.savepoint();
            job.result = (*job.work)(_db);
            _db.releaseSavepoint();
            job.sync = mustSync(_db, job.mustLast, changes);
            job.failure = nullptr;
            return true;
        } catch (const DatabaseError& e) {
            job.failure = std::current_exception();
            job.result.clear();
            if (!undo()) {
                return false;
            }
            // Only conflicts are worth another attempt. Any other error stays with the job, and
            // the group goes on without its writes.
            if (!e.conflict()) {
                return true;
            }
        } catch (...) {
            job.failure = std::current_exception();
            job.result.clear();
            return undo();
        }
    }
    // Every attempt met a conflict; the last error is kept, and the transaction is still usable
    // for the other jobs.
    return true;
}

}  // namespace server
