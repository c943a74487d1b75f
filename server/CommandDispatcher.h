#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "protocol/WireParams.h"
#include "server/Clock.h"
#include "server/CommandTable.h"
#include "server/Database.h"
#include "server/GiftStore.h"
#include "server/GroupCommit.h"
#include "server/ServerConfig.h"
#include "server/ServerServices.h"

namespace server {

// Runs commands against the database, each in one transaction on a connection of its own
// pool, the session checked first: reads run side by side, writes one at a time per player.
// On SQLite the one writer runs them one after another, those that arrive together in one
// transaction, each under a savepoint of its own (GroupCommit). The instance keeps nothing of
// its own between commands,
// so several may serve one database. A request the client sent again after a lost answer
// (the same "requestid") gets the recorded answer instead of being applied a second time.
class CommandDispatcher {
  public:
    // Opens and migrates the database; throws DatabaseError when that fails.
    explicit CommandDispatcher(const ServerConfig& config);
    ~CommandDispatcher();

    // The answer's JSON text. Never throws: a failing command answers "packet_status" 500.
    std::string execute(const protocol::WireParams& params);
    // The content server's base address, known once the server listens; photos under it
    // are kept.
    void setContentBaseUrl(const std::string& url);
    // Ends the session of this key, if any (the fault mode's expired answers).
    void endSession(const std::string& sessionKey);
    // Gives a gift to one player, or to every player when `gift.playerId` is 0; answers how
    // many gifts were made.
    int addAdminGift(const GiftStore::AdminGift& gift);
    const std::string& resourceVersion() const {
        return _workers.front()->services->resourceVersion;
    }

  private:
    // One pooled connection with the services its commands reach.
    struct Worker {
        std::unique_ptr<Database> db;
        std::unique_ptr<ServerServices> services;
    };
    class Lease;

    // One command's work inside the transaction (or savepoint) its caller holds; every path
    // leaves writes the caller may commit.
    std::string apply(ServerServices& services, const CommandTable::Entry& entry,
                      const protocol::WireParams& params, bool readOnly);

    Clock _clock;
    std::vector<std::unique_ptr<Worker>> _workers;
    std::mutex _poolMutex;
    std::condition_variable _poolFree;
    std::vector<Worker*> _idle;  // the most recently used last
    // The one connection that writes to a SQLite file, its commands committed in groups;
    // none on PostgreSQL, where every connection writes.
    Worker* _writer = nullptr;
    std::unique_ptr<GroupCommit> _writes;
    CommandTable _table;
    // When a command next forgets the old resend records, on the server's clock; only a hint,
    // since every instance forgets them on its own.
    std::atomic<std::int64_t> _forgetAt{0};
};

}  // namespace server
