/*
 * Keeps the operators' gifts and the welcome-back gifts as rows, and marks them claimed. An empty
 * claimed_at means the gift is open, and claiming fills in the time; no row is deleted here, so a
 * claimed gift can still be looked up. The claim methods go by gift id alone and report nothing
 * back, so a caller first reads the gift for its player and checks its claimed flag.
 */
#include "server/GiftStore.h"

#include "server/Statement.h"

namespace server {

std::int64_t GiftStore::addAdminGift(Database& db, const AdminGift& gift, std::int64_t now) {
    // claimed_at is left out, so the new gift starts open; the id and claimed flag in `gift` are
    // ignored.
    Statement st(db,
                 "INSERT INTO admin_gifts (player_id, title, description, type, category, "
                 "subcategory, amount, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    st.bind(1, gift.playerId)
        .bind(2, gift.title)
        .bind(3, gift.description)
        .bind(4, gift.type)
        .bind(5, gift.category)
        .bind(6, gift.subcategory)
        .bind(7, gift.amount)
        .bind(8, now);
    st.run();
    // Has to be read before anything else is inserted on this connection.
    return db.lastInsertId();
}

std::optional<GiftStore::AdminGift> GiftStore::adminGift(Database& db, std::int64_t playerId,
                                                         std::int64_t giftId) {
    Statement st(db,
                 "SELECT id, player_id, title, description, type, category, subcategory, amount, "
                 "claimed_at IS NOT NULL FROM admin_gifts WHERE id = ? AND player_id = ?");
    // Both must match, so asking for another player's gift id gives the same empty answer as an
    // unknown id.
    st.bind(1, giftId).bind(2, playerId);
    if (!st.step()) {
        return std::nullopt;
    }
    AdminGift g;
    g.id = st.int64At(0);
    g.playerId = st.int64At(1);
    g.title = st.textAt(2);
    g.description = st.textAt(3);
    g.type = st.intAt(4);
    g.category = st.intAt(5);
    g.subcategory = st.intAt(6);
    g.amount = st.intAt(7);
    g.claimed = st.intAt(8) != 0;
    return g;
}

void GiftStore::claimAdminGift(Database& db, std::int64_t giftId, std::int64_t now) {
    // The test on claimed_at makes a second claim change no row, so the first claim's time stays.
    Statement st(db, "UPDATE admin_gifts SET claimed_at = ? WHERE id = ? AND claimed_at IS NULL");
    st.bind(1, now).bind(2, giftId);
    st.run();
}

std::vector<std::int64_t> GiftStore::openAdminGifts(Database& db, std::int64_t playerId) {
    Statement st(db,
                 "SELECT id FROM admin_gifts WHERE player_id = ? AND claimed_at IS NULL ORDER BY "
                 "id");
    st.bind(1, playerId);
    std::vector<std::int64_t> ids;
    while (st.step()) {
        ids.push_back(st.int64At(0));
    }
    return ids;
}

void GiftStore::offerWelcomeGift(Database& db, std::int64_t playerId, int amount,
                                 std::int64_t now) {
    // One open gift per player is enough: a repeated offer is dropped, and its amount does not
    // replace the open one's.
    Statement open(db,
                   "SELECT COUNT(*) FROM welcome_gifts WHERE player_id = ? AND claimed_at IS NULL");
    open.bind(1, playerId);
    if (open.step() && open.intAt(0) > 0) {
        return;
    }
    Statement st(db, "INSERT INTO welcome_gifts (player_id, amount, created_at) VALUES (?, ?, ?)");
    st.bind(1, playerId).bind(2, amount).bind(3, now);
    st.run();
}

std::optional<GiftStore::WelcomeGift> GiftStore::welcomeGift(Database& db, std::int64_t playerId) {
    // The first sort key is 0 for an open gift and 1 for a claimed one. With gifts 3 and 5 claimed
    // and 6 open, 6 is returned; once 6 is claimed too, it is still 6, now by its highest id.
    Statement st(db,
                 "SELECT id, amount, claimed_at IS NOT NULL FROM welcome_gifts WHERE player_id = "
                 "? ORDER BY claimed_at IS NOT NULL, id DESC LIMIT 1");
    st.bind(1, playerId);
    if (!st.step()) {
        return std::nullopt;
    }
    return WelcomeGift{st.int64At(0), st.intAt(1), st.intAt(2) != 0};
}

void GiftStore::claimWelcomeGift(Database& db, std::int64_t giftId, std::int64_t now) {
    Statement st(db, "UPDATE welcome_gifts SET claimed_at = ? WHERE id = ? AND claimed_at IS NULL");
    st.bind(1, now).bind(2, giftId);
    st.run();
}

}  // namespace server
