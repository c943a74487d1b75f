#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/Database.h"

namespace server {

// The answers of applied requests by the id the client gave each request, so that a request
// that travels again after a lost answer gets its answer back instead of being applied twice.
// Two requests alike in every member but the id are two requests.
class RequestRecords {
  public:
    // How long an answer is kept: far beyond any client's retries, which end with the session.
    static constexpr std::int64_t kKeepSeconds = 2 * 86400;

    // Ids are the client's own text; anything that could not be one is not used as one.
    static bool usableId(std::string_view id);
    static std::optional<std::string> answerFor(Database& db, std::int64_t playerId,
                                                std::string_view requestId);
    // How often the old answers are forgotten: they are kept days, so an hour late is nothing.
    static constexpr std::int64_t kForgetEverySeconds = 3600;

    // Records the answer in the command's own transaction.
    static void keep(Database& db, std::int64_t playerId, std::string_view requestId,
                     const std::string& answer, std::int64_t now);
    // Forgets every player's answers older than they are kept, in one statement rather than
    // one per command.
    static void forgetOld(Database& db, std::int64_t now);
};

}  // namespace server
