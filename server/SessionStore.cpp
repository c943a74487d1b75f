/*
 * Keeps player sessions as rows of the sessions table, keyed by random text. open replaces a
 * player's row, use turns a key into a player id while expiring or refreshing the row, and close
 * deletes it. Times are passed in as seconds by the caller; no clock is read here.
 */
#include "server/SessionStore.h"

#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "server/Statement.h"

namespace server {

std::string SessionStore::randomHex(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    // RAND_bytes returns 1 only on success; on failure this throws, so no key is ever built from
    // an unfilled buffer.
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) {
        throw std::runtime_error("the random source failed");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes * 2);
    for (unsigned char b : raw) {
        // High half first, so the byte 0xa7 becomes "a7".
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

std::string SessionStore::open(Database& db, std::int64_t playerId, std::int64_t now) {
    {
        // Deleting before inserting is what keeps one live key per player.
        Statement del(db, "DELETE FROM sessions WHERE player_id = ?");
        del.bind(1, playerId);
        del.run();
    }
    std::string key = randomHex(16);
    Statement st(db,
                 "INSERT INTO sessions (session_key, player_id, created_at, last_used) VALUES (?, "
                 "?, ?, ?)");
    st.bind(1, key).bind(2, playerId).bind(3, now).bind(4, now);
    st.run();
    return key;
}

std::optional<std::int64_t> SessionStore::use(Database& db, const std::string& key,
                                              std::int64_t now, int ttlSeconds) {
    if (key.empty()) {
        return std::nullopt;
    }
    std::int64_t playerId = 0;
    std::int64_t lastUsed = 0;
    {
        Statement st(db, "SELECT player_id, last_used FROM sessions WHERE session_key = ?");
        st.bind(1, key);
        if (!st.step()) {
            return std::nullopt;
        }
        playerId = st.int64At(0);
        lastUsed = st.int64At(1);
    }
    // A key idle for exactly ttlSeconds still works; one second more removes it.
    if (now - lastUsed > ttlSeconds) {
        close(db, key);
        return std::nullopt;
    }
    // A lifetime of 1800 gives a step of 30, 7200 is capped at 60, and 30 is raised from 0 to 1.
    // With 1800, a use 29 seconds after the last write is not recorded, so a key may expire up to
    // 29 seconds early.
    const std::int64_t step = std::clamp(ttlSeconds / 60, 1, 60);
    if (now - lastUsed >= step) {
        Statement touch(db, "UPDATE sessions SET last_used = ? WHERE session_key = ?");
        touch.bind(1, now).bind(2, key);
        touch.run();
    }
    return playerId;
}

void SessionStore::close(Database& db, const std::string& key) {
    Statement st(db, "DELETE FROM sessions WHERE session_key = ?");
    st.bind(1, key);
    st.run();
}

}  // namespace server
