/*
 * Turns a player and the tables around it into the JSON fields of an answer. writeInfo() adds the
 * frequently needed state such as lives, gems, score and clocks; writeAll() puts identity before
 * it and episodes, records, payments, gifts and last week's ranking after it. The values are built
 * with the answer's own allocator, as they become part of its document. Lives are reported as they
 * stand in the struct, so the player should come from PlayerStore::load() with the same `now`.
 */
#include "server/ProfileWriter.h"

#include <string>

#include "server/Calendar.h"
#include "server/DailyStamp.h"
#include "server/GameRules.h"
#include "server/GiftStore.h"
#include "server/OfferSchedule.h"
#include "server/PlayerStore.h"
#include "server/ProgressStore.h"
#include "server/Statement.h"
#include "server/WeeklyTournament.h"

namespace server {

namespace {

// Serves stages and landmarks alike, so a landmark's number also goes out under "stage". PushBack
// moves the item into the list, leaving it empty, hence a fresh one per round.
rapidjson::Value recordArray(Answer& answer,
                             const std::vector<std::pair<int, ProgressStore::Record>>& records) {
    rapidjson::Value list(rapidjson::kArrayType);
    for (const auto& [number, r] : records) {
        rapidjson::Value item(rapidjson::kObjectType);
        item.AddMember("stage", number, answer.allocator());
        item.AddMember("star", r.star, answer.allocator());
        item.AddMember("playcount", r.playCount, answer.allocator());
        item.AddMember("bestscore", r.bestScore, answer.allocator());
        list.PushBack(item, answer.allocator());
    }
    return list;
}

// Stars, plays and landmarks are not part of the episode record but are looked up per episode, so
// a profile costs three further lookups for each one listed.
rapidjson::Value episodeValue(Answer& answer, Database& db, std::int64_t playerId,
                              const ProgressStore::Episode& e) {
    rapidjson::Value item(rapidjson::kObjectType);
    auto& a = answer.allocator();
    item.AddMember("episode", e.episode, a);
    item.AddMember("status", e.status, a);
    item.AddMember("starcount", ProgressStore::episodeStars(db, playerId, e.episode), a);
    item.AddMember("totaltimes", ProgressStore::episodePlays(db, playerId, e.episode), a);
    item.AddMember("rewardhint", e.rewardHint, a);
    item.AddMember("collectioncount", ProgressStore::episodeLandmarks(db, playerId, e.episode), a);
    item.AddMember("arrive", answer.text(e.arrive), a);
    item.AddMember("departure", answer.text(e.departure), a);
    return item;
}

// How often each of the six gem packs was bought, as text, under "coin1" ... "coin6".
rapidjson::Value buyCounts(Answer& answer, Database& db, std::int64_t playerId) {
    // The position decides the key: the third id is reported as "coin3". Reordering the list would
    // move counts to other packs, and a different length needs the loop bound changed as well.
    static constexpr const char* kPacks[] = {"5ab637adb743b", "5ab637d3a2052", "5ab637fa25fb7",
                                             "5ab6381d31bd1", "5ab6384437ae8", "5ab638690fda8"};
    rapidjson::Value counts(rapidjson::kObjectType);
    Statement st(db, "SELECT COUNT(*) FROM purchases WHERE player_id = ? AND product_id = ?");
    for (int i = 0; i < 6; ++i) {
        // The statement is reused for each pack. Without the reset, a PostgreSQL query would only
        // step further through the previous pack's result.
        st.reset();
        st.bind(1, playerId).bind(2, kPacks[i]);
        // COUNT(*) yields a row even without purchases, so a pack never bought is reported as "0",
        // not left out.
        const int n = st.step() ? st.intAt(0) : 0;
        const std::string key = "coin" + std::to_string(i + 1);
        counts.AddMember(answer.text(key), answer.text(std::to_string(n)), answer.allocator());
    }
    return counts;
}

}  // namespace

// Fields that depend on time are all worked out from the one `now`, so week, score and remaining
// seconds belong together even if the call runs across a week's end.
void ProfileWriter::writeInfo(Answer& answer, Database& db, Player& player, std::int64_t now,
                              Checks checks) {
    const std::int64_t week = Calendar::weekOf(now);
    answer.set("life", player.life);
    answer.set("lifemax", player.lifeMax);
    answer.set("coin", player.coin);
    answer.set("stage", player.stage);
    answer.set("collection", ProgressStore::totalLandmarks(db, player.id));
    answer.set("score", WeeklyTournament::score(db, player.id, week));
    answer.set("hint", player.hint);
    answer.set("picture", player.picture);
    // The same week number goes out twice, here as text and below as a number.
    answer.set("weeklyidx", std::to_string(week));
    answer.set("rankversion", static_cast<std::int64_t>(week));
    answer.set("ratecount", player.rateCount);
    answer.set("watchseconds", PlayerStore::watchSeconds(player, now));
    answer.set("weeklyseconds", Calendar::secondsLeftInWeek(now));
    answer.set("lifeseconds", PlayerStore::lifeSeconds(player, now));
    answer.set("avatartype", player.avatarType);
    // Without the daily or offer check the field is not written here at all, which differs from
    // sending a zero.
    if (checks.daily) {
        answer.set("daily", DailyStamp::dueDay(db, player.id, now));
    }
    if (checks.offer) {
        const OfferSchedule::Offer offer = OfferSchedule::current(db, player, now);
        rapidjson::Value value(rapidjson::kObjectType);
        value.AddMember("offertype", offer.type, answer.allocator());
        value.AddMember("status", offer.status, answer.allocator());
        value.AddMember("offerseconds", static_cast<std::int64_t>(offer.seconds),
                        answer.allocator());
        answer.set("offer", std::move(value));
    }
}

// Expects the same player state as writeInfo(), which it calls with the checks passed on, so both
// kinds of answer report the shared fields alike.
void ProfileWriter::writeAll(Answer& answer, Database& db, Player& player, std::int64_t now,
                             int maxEpisode, Checks checks) {
    auto& a = answer.allocator();
    answer.set("useridx", std::to_string(player.id));
    answer.set("name", player.name);
    writeInfo(answer, db, player, now, checks);
    answer.set("buycoin", buyCounts(answer, db, player.id));

    rapidjson::Value episodes(rapidjson::kArrayType);
    for (const ProgressStore::Episode& e : ProgressStore::episodes(db, player.id, maxEpisode)) {
        episodes.PushBack(episodeValue(answer, db, player.id, e), a);
    }
    answer.set("episodes", std::move(episodes));
    answer.set("stages", recordArray(answer, ProgressStore::stages(db, player.id)));
    answer.set("landmarks", recordArray(answer, ProgressStore::landmarks(db, player.id)));

    rapidjson::Value payment(rapidjson::kObjectType);
    // Rounds cents to whole units, halves upwards: 149 gives 199 / 100 = 1, and 150 gives 200 /
    // 100 = 2. The two counters after it are sent as text, unlike this number.
    payment.AddMember("totalpayment", (player.totalPaymentCents + 50) / 100, a);
    payment.AddMember("onemorecount", answer.text(std::to_string(player.oneMoreCount)), a);
    payment.AddMember("onemorepayment", answer.text(std::to_string(player.oneMorePayment)), a);
    answer.set("user_payment", std::move(payment));

    const std::optional<GiftStore::WelcomeGift> welcome = GiftStore::welcomeGift(db, player.id);
    // 1 only for a gift that exists and is still unclaimed; no gift and a claimed gift both give
    // 0.
    answer.set("welcomebackgift", welcome && !welcome->claimed ? 1 : 0);
    // Open gift ids joined by commas, such as "3,8". The comma goes in front of later ids only, so
    // one id stands bare and no gifts give an empty text.
    std::string gifts;
    for (std::int64_t id : GiftStore::openAdminGifts(db, player.id)) {
        if (!gifts.empty()) {
            gifts += ',';
        }
        gifts += std::to_string(id);
    }
    answer.set("admingiftlist", gifts);

    // The ranking of the week before the current one, cut to kLastRankRows rows and kept in the
    // order ranking() returns. It is the same for all players asking in the same week.
    rapidjson::Value lastRank(rapidjson::kArrayType);
    for (const WeeklyTournament::Row& row :
         WeeklyTournament::ranking(db, Calendar::weekOf(now) - 1, GameRules::kLastRankRows)) {
        rapidjson::Value item(rapidjson::kObjectType);
        item.AddMember("name", answer.text(row.name), a);
        item.AddMember("photourl", answer.text(row.photoUrl), a);
        item.AddMember("score", row.score, a);
        lastRank.PushBack(item, a);
    }
    answer.set("lastrank", std::move(lastRank));
}

// Falls back in two steps so that the answer always holds an episode object: first the one asked
// for, then the player's last one, then a default Episode. Callers should therefore read the
// "episode" field, as it may differ from the number they passed.
rapidjson::Value ProfileWriter::episodeObject(Answer& answer, Database& db, std::int64_t playerId,
                                              int episode) {
    std::optional<ProgressStore::Episode> e = ProgressStore::episode(db, playerId, episode);
    if (!e) {
        e = ProgressStore::episode(db, playerId, ProgressStore::lastEpisode(db, playerId));
    }
    if (!e) {
        e = ProgressStore::Episode{};
    }
    // The counts are looked up for the episode finally chosen, not for the one requested.
    return episodeValue(answer, db, playerId, *e);
}

}  // namespace server
