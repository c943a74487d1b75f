/*
 * Moves whole players between the players table and memory, and does the arithmetic on their
 * lives, hints and video clock. A command typically loads a player, changes the struct through the
 * helpers here and saves it; the helpers touch only the struct, so their effect is lost without
 * save(). Life counting rests on lifeTime, which marks the start of the refill period now running
 * and matters only while lives are below the maximum. Loading brings the lives up to date first,
 * so the helpers work on current numbers.
 */
#include "server/PlayerStore.h"

#include <algorithm>

#include "server/Calendar.h"
#include "server/GameRules.h"
#include "server/Statement.h"

namespace server {

namespace {

// The order is the contract with readRow(), which takes the columns by position.
constexpr const char* kColumns =
    "id, device_id, social_id, game_player_id, user_key, name, picture, email, language, "
    "country, agent, avatar_type, coin, life, life_max, life_time, hint, stage, rate_count, "
    "last_ad_time, total_payment_cents, onemore_count, onemore_payment, created_at, last_seen, "
    "first_offer_at";

// The running index ties each field to its place in kColumns. A field inserted in the middle of
// only one of the two shifts the values after it into the wrong members.
Player readRow(const Statement& st) {
    Player p;
    int c = 0;
    p.id = st.int64At(c++);
    p.deviceId = st.textAt(c++);
    p.socialId = st.textAt(c++);
    p.gamePlayerId = st.textAt(c++);
    p.userKey = st.textAt(c++);
    p.name = st.textAt(c++);
    p.picture = st.textAt(c++);
    p.email = st.textAt(c++);
    p.language = st.textAt(c++);
    p.country = st.textAt(c++);
    p.agent = st.textAt(c++);
    p.avatarType = st.intAt(c++);
    p.coin = st.intAt(c++);
    p.life = st.intAt(c++);
    p.lifeMax = st.intAt(c++);
    p.lifeTime = st.int64At(c++);
    p.hint = st.intAt(c++);
    p.stage = st.intAt(c++);
    p.rateCount = st.intAt(c++);
    p.lastAdTime = st.int64At(c++);
    p.totalPaymentCents = st.intAt(c++);
    p.oneMoreCount = st.intAt(c++);
    p.oneMorePayment = st.intAt(c++);
    p.createdAt = st.int64At(c++);
    p.lastSeen = st.int64At(c++);
    p.firstOfferAt = st.int64At(c++);
    return p;
}

}  // namespace

// The refill happens in the returned struct only; the row keeps its old life and life_time until
// save(). The lock clause is appended last because PostgreSQL expects FOR UPDATE at the end of a
// select.
std::optional<Player> PlayerStore::load(Database& db, std::int64_t id, std::int64_t now,
                                        bool lock) {
    static const std::string kSelect =
        std::string("SELECT ") + kColumns + " FROM players WHERE id = ?";
    Statement st(db, lock ? kSelect + db.rowLockClause() : kSelect);
    st.bind(1, id);
    if (!st.step()) {
        return std::nullopt;
    }
    Player p = readRow(st);
    refillLives(p, now);
    return p;
}

// Writes back the whole row except id and created_at, whether a field changed or not. A copy
// loaded earlier therefore overwrites what others saved since, which is why commands that change a
// player should load it with the lock.
void PlayerStore::save(Database& db, const Player& p) {
    Statement st(db,
                 "UPDATE players SET device_id = ?, social_id = ?, game_player_id = ?, "
                 "user_key = ?, name = ?, picture = ?, email = ?, language = ?, country = ?, "
                 "agent = ?, avatar_type = ?, coin = ?, life = ?, life_max = ?, life_time = ?, "
                 "hint = ?, stage = ?, rate_count = ?, last_ad_time = ?, "
                 "total_payment_cents = ?, onemore_count = ?, onemore_payment = ?, "
                 "last_seen = ?, first_offer_at = ? WHERE id = ?");
    st.bind(1, p.deviceId)
        .bind(2, p.socialId)
        .bind(3, p.gamePlayerId)
        .bind(4, p.userKey)
        .bind(5, p.name)
        .bind(6, p.picture)
        .bind(7, p.email)
        .bind(8, p.language)
        .bind(9, p.country)
        .bind(10, p.agent)
        .bind(11, p.avatarType)
        .bind(12, p.coin)
        .bind(13, p.life)
        .bind(14, p.lifeMax)
        .bind(15, p.lifeTime)
        .bind(16, p.hint)
        .bind(17, p.stage)
        .bind(18, p.rateCount)
        .bind(19, p.lastAdTime)
        .bind(20, p.totalPaymentCents)
        .bind(21, p.oneMoreCount)
        .bind(22, p.oneMorePayment)
        .bind(23, p.lastSeen)
        .bind(24, p.firstOfferAt)
        .bind(25, p.id);
    st.run();
}

// Sets purse, lives, progress and clocks itself, replacing what the caller put there, while
// identity fields such as name and deviceId are kept from the caller and stored by save().
void PlayerStore::create(Database& db, Player& p, std::int64_t now) {
    p.coin = GameRules::kStartGems;
    p.life = GameRules::kLifeMax;
    p.lifeMax = GameRules::kLifeMax;
    p.lifeTime = now;
    p.hint = -1;
    p.stage = 0;
    p.createdAt = now;
    p.lastSeen = now;
    {
        // Only created_at is inserted, since save() leaves that column out; the other fields
        // follow through save() once the id is known.
        Statement st(db, "INSERT INTO players (created_at) VALUES (?)");
        st.bind(1, now);
        st.run();
    }
    // Has to be read before the episode insert below, after which the connection may report a
    // different id.
    p.id = db.lastInsertId();
    save(db, p);
    Statement ep(db,
                 "INSERT INTO episodes (player_id, episode, status, arrive) VALUES (?, 1, 1, ?)");
    ep.bind(1, p.id).bind(2, Calendar::isoDate(now));
    ep.run();
}

// Should several players share the social id, the lowest id, the oldest row, wins, so repeated
// lookups agree.
std::optional<std::int64_t> PlayerStore::findBySocialId(Database& db, const std::string& socialId) {
    Statement st(db, "SELECT id FROM players WHERE social_id = ? ORDER BY id LIMIT 1");
    st.bind(1, socialId);
    if (!st.step()) {
        return std::nullopt;
    }
    return st.int64At(0);
}

std::optional<std::int64_t> PlayerStore::findByDeviceId(Database& db, const std::string& deviceId) {
    Statement st(db,
                 "SELECT id FROM players WHERE device_id = ? AND social_id = '' ORDER BY id "
                 "LIMIT 1");
    st.bind(1, deviceId);
    if (!st.step()) {
        return std::nullopt;
    }
    return st.int64At(0);
}

// Grants whole periods only and moves the clock by just those, so the started period is not lost.
// With 1 of 5 lives and two and a half periods elapsed, ticks is 2: life becomes 3, lifeTime
// advances two periods, and the remaining half counts towards the next life. A clock that has gone
// backwards changes nothing.
void PlayerStore::refillLives(Player& p, std::int64_t now) {
    if (p.life >= p.lifeMax || now <= p.lifeTime) {
        return;
    }
    const std::int64_t ticks = (now - p.lifeTime) / GameRules::kLifeRefillSeconds;
    if (ticks <= 0) {
        return;
    }
    const std::int64_t missing = p.lifeMax - p.life;
    // Once full, surplus time is dropped instead of being saved up for later.
    if (ticks >= missing) {
        p.life = p.lifeMax;
        p.lifeTime = now;
    } else {
        p.life += static_cast<int>(ticks);
        p.lifeTime += ticks * GameRules::kLifeRefillSeconds;
    }
}

// Stays below one refill period only if refillLives() ran for the same `now`; load() sees to that.
int PlayerStore::lifeSeconds(const Player& p, std::int64_t now) {
    if (p.life >= p.lifeMax || now <= p.lifeTime) {
        return 0;
    }
    return static_cast<int>(now - p.lifeTime);
}

// The clock starts only when the lives drop from full to below the maximum; restarting it on a
// later spend would throw away progress towards the next life. With 7 of 5 lives, spending 1
// leaves 6, still full, and the clock is untouched. Spending more than there is stops at 0.
void PlayerStore::spendLives(Player& p, int count, std::int64_t now) {
    const bool wasFull = p.life >= p.lifeMax;
    p.life = std::max(0, p.life - count);
    if (wasFull && p.life < p.lifeMax) {
        p.lifeTime = now;
    }
}

// May go past the maximum. While the result is still below it, the clock keeps its running period.
void PlayerStore::addLives(Player& p, int count, std::int64_t now) {
    p.life += count;
    if (p.life >= p.lifeMax) {
        p.lifeTime = now;
    }
}

// Cuts the gift to the free room: with 4 of 5 lives a count of 3 adds 1, and with 7 of 5 the room
// is -2, which becomes 0. The inner max keeps the upper bound from falling below the lower one,
// which std::clamp requires.
void PlayerStore::addFreeLives(Player& p, int count, std::int64_t now) {
    addLives(p, std::clamp(p.lifeMax - p.life, 0, std::max(0, count)), now);
}

// Starting from at least 0 keeps the locked marker out of the sum: -1 plus 3 hints gives 3, not 2.
// Adding hints thus also unlocks them.
void PlayerStore::addHints(Player& p, int count) {
    p.hint = std::max(0, p.hint) + count;
}

int PlayerStore::watchSeconds(const Player& p, std::int64_t now) {
    // Capped so that a player who never watched a video still fits in an int.
    constexpr std::int64_t kCap = 10'000'000;
    // A lastAdTime of 0 means no video yet and counts as the longest wait, about 115 days. A time
    // lying in the future is raised to 0 below.
    const std::int64_t since = p.lastAdTime > 0 ? now - p.lastAdTime : kCap;
    return static_cast<int>(std::clamp<std::int64_t>(since, 0, kCap));
}

}  // namespace server
