#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "protocol/WireParams.h"
#include "server/Clock.h"
#include "server/CommandTable.h"
#include "server/Database.h"
#include "server/GiftStore.h"
#include "server/ServerConfig.h"
#include "server/ServerServices.h"

namespace server {

// Runs commands against the database: one at a time, each in one transaction, the session
// checked first. A request the client sent again after a lost answer (the same "requestid")
// gets the recorded answer instead of being applied a second time.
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
    const std::string& resourceVersion() const { return _services->resourceVersion; }

  private:
    std::string run(const CommandTable::Entry& entry, const protocol::WireParams& params,
                    std::int64_t now);

    std::mutex _mutex;
    Clock _clock;
    std::unique_ptr<Database> _db;
    std::unique_ptr<ServerServices> _services;
    CommandTable _table;
};

}  // namespace server
