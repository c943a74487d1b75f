/*
 * Stores the answer given to a request under the player's id and the request's id, and looks it up
 * again. Ids are kept per player, so two players may use the same one.
 */
#include "server/RequestRecords.h"

#include "server/Statement.h"

namespace server {

bool RequestRecords::usableId(std::string_view id) {
    // Both bounds are inclusive, so an empty id is refused here as well.
    if (id.size() < 8 || id.size() > 64) {
        return false;
    }
    for (char c : id) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                        (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> RequestRecords::answerFor(Database& db, std::int64_t playerId,
                                                     std::string_view requestId) {
    Statement st(db, "SELECT answer FROM request_answers WHERE player_id = ? AND request_id = ?");
    st.bind(1, playerId).bind(2, requestId);
    if (!st.step()) {
        return std::nullopt;
    }
    return st.textAt(0);
}

void RequestRecords::keep(Database& db, std::int64_t playerId, std::string_view requestId,
                          const std::string& answer, std::int64_t now) {
    Statement st(db,
                 "INSERT INTO request_answers (player_id, request_id, answer, at) VALUES "
                 "(?, ?, ?, ?)");
    st.bind(1, playerId).bind(2, requestId).bind(3, answer).bind(4, now);
    st.run();
}

void RequestRecords::forgetOld(Database& db, std::int64_t now) {
    Statement forget(db, "DELETE FROM request_answers WHERE at < ?");
    // The comparison is strict, so an answer exactly 172800 seconds old is still kept. With now at
    // 1000000, rows stamped below 827200 go.
    forget.bind(1, now - kKeepSeconds);
    forget.run();
}

}  // namespace server
