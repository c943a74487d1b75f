/*
 * Handles two commands that read the player's progress, decide whether a purchase or gift is due,
 * and then change both progress and player. Each checks the episode number before looking up its
 * record, and treats a missing record as a refusal. A repeated request that was already granted is
 * answered with success and changes nothing, so a client may send it again.
 */
#include "server/TravelCommands.h"

#include "server/Calendar.h"
#include "server/GameRules.h"
#include "server/PlayerStore.h"
#include "server/ProfileWriter.h"
#include "server/ProgressStore.h"

namespace server {

void TravelCommands::registerIn(CommandTable& table) {
    table.add("episode/postTicketing", postTicketing);
    table.add("postLandmarkReward", postLandmarkReward);
}

int TravelCommands::ticketFor(int stars) {
    return stars >= 45 ? 0 : stars >= 35 ? 1 : stars >= 25 ? 2 : 3;
}

int TravelCommands::ticketPrice(int ticket) {
    static constexpr int kPrices[] = {0, 19, 29, 39};
    return ticket >= 0 && ticket <= 3 ? kPrices[ticket] : 0;
}

void TravelCommands::postTicketing(CommandContext& ctx) {
    Database& db = ctx.db();
    Player& me = ctx.me();
    const std::optional<std::int64_t> episode = ctx.number("episode");
    const std::optional<std::int64_t> ticket = ctx.number("ticket");
    // Set before any check, so that refusals and repeats also carry the current balance.
    ctx.answer.set("coin", me.coin);
    std::optional<ProgressStore::Episode> record;
    if (episode && *episode >= 1 && *episode <= GameRules::kEpisodes) {
        record = ProgressStore::episode(db, me.id, static_cast<int>(*episode));
    }
    if (!record) {
        ctx.status(CommandContext::kRefused);
        return;
    }
    ctx.answer.set("episode_status", record->status);
    if (record->status == ProgressStore::kEpisodeTicketed) {
        ctx.status(CommandContext::kOk);  // bought before; not charged again
        return;
    }
    const int e = record->episode;
    const int allowed = ticketFor(ProgressStore::episodeStars(db, me.id, e));
    // The last episode has no next one to travel to. A missing ticket number also fails here,
    // because an empty optional compares unequal to any value. With 30 stars only ticket 2 is
    // accepted, and the player needs at least 29 gems.
    if (record->status != ProgressStore::kEpisodeFinished || e >= GameRules::kEpisodes ||
        ticket != allowed || me.coin < ticketPrice(allowed)) {
        ctx.status(CommandContext::kRefused);
        return;
    }
    me.coin -= ticketPrice(allowed);
    const std::string today = Calendar::isoDate(ctx.now);
    // The ticketed status is what makes a repeated request return early above, before any charge.
    // The next episode is added with the same date as this one's departure.
    ProgressStore::setEpisodeStatus(db, me.id, e, ProgressStore::kEpisodeTicketed);
    ProgressStore::setDeparture(db, me.id, e, today);
    ProgressStore::addEpisode(db, me.id, e + 1, today);
    ctx.answer.set("coin", me.coin);
    ctx.answer.set("episode_status", ProgressStore::kEpisodeTicketed);
    ctx.status(CommandContext::kOk);
}

void TravelCommands::postLandmarkReward(CommandContext& ctx) {
    Database& db = ctx.db();
    Player& me = ctx.me();
    const std::optional<std::int64_t> episode = ctx.number("episode");
    const std::optional<std::int64_t> hints = ctx.number("hintcount");
    std::optional<ProgressStore::Episode> record;
    if (episode && *episode >= 1 && *episode <= GameRules::kEpisodes) {
        record = ProgressStore::episode(db, me.id, static_cast<int>(*episode));
    }
    const bool taken = record && record->rewardHint > 0;
    // The order matters: record and hints are tested before they are dereferenced, and the
    // landmark count is read only when the cheaper tests have passed.
    const bool allowed = record && !taken && hints && (*hints == 2 || *hints == 3) &&
                         ProgressStore::episodeLandmarks(db, me.id, record->episode) ==
                             GameRules::kLandmarksPerEpisode;
    if (allowed) {
        // Storing the chosen count, 2 or 3, makes rewardHint positive, which is how a later
        // request sees the gift as taken.
        ProgressStore::setRewardHint(db, me.id, record->episode, static_cast<int>(*hints));
        PlayerStore::addHints(me, static_cast<int>(*hints));
    }
    // Written after the gift is added, so the answer is built from the updated player; a refused
    // request gets the profile too.
    ProfileWriter::writeInfo(ctx.answer, db, me, ctx.now, {});
    // A gift taken before answers as accepted without giving it again.
    ctx.status(allowed || taken ? CommandContext::kOk : CommandContext::kRefused);
}

}  // namespace server
