/*
 * Runs a stage play from its start to its booked result, along with the items used on the way and
 * the weekly board. A start opens a play in PlayStore, and later commands lean on it: its start
 * time tells whether a completion can be real, and its counters limit hints and video chances. A
 * completion stores the answer it gave with the play, so a repeated request gets that answer back
 * instead of a second booking. Handlers change the context's Player in place, while progress,
 * plays and points go through their stores.
 */
#include "server/StageCommands.h"

#include <algorithm>

#include "server/Calendar.h"
#include "server/GameRules.h"
#include "server/OpponentPicker.h"
#include "server/PlayStore.h"
#include "server/PlayerStore.h"
#include "server/ProfileWriter.h"
#include "server/ProgressStore.h"
#include "server/TimelistCheck.h"
#include "server/WeeklyTournament.h"

namespace server {

namespace {

// A play keeps the type it was opened with, and its completion must name the same one.
constexpr int kOrdinary = 1;
constexpr int kLandmark = 2;
// Item numbers as the game sends them. postStageAdsItem compares the item's text with a literal
// "10", so that literal and kOneMoreItem must change together.
constexpr int kHintItem = 4;
constexpr int kOneMoreItem = 10;

// For a well-formed request that the game's rules do not allow: the refusal carries the player's
// current info, where a bad request gets a status alone.
void refuseWithProfile(CommandContext& ctx) {
    ProfileWriter::writeInfo(ctx.answer, ctx.db(), ctx.me(), ctx.now, {});
    ctx.status(CommandContext::kRefused);
}

rapidjson::Value userStage(CommandContext& ctx, const ProgressStore::Record& r) {
    rapidjson::Value value(rapidjson::kObjectType);
    value.AddMember("playcount", r.playCount, ctx.answer.allocator());
    value.AddMember("star", r.star, ctx.answer.allocator());
    return value;
}

// A play is booked as played only when the server saw at least its own length pass since it
// opened the play: a forged list posted at once earns nothing and is never an opponent.
bool playFitsClock(const CommandContext& ctx, const PlayStore::Play& play,
                   const TimelistCheck::Result& check) {
    // The playtime is the game's own claim; the time since startedAt is measured by the server,
    // and the check weighs one against the other.
    return TimelistCheck::fitsClock(check, TimelistCheck::parseNumber(ctx.text("playtime")),
                                    ctx.now - play.startedAt);
}

// Five finds take a person a moment; a landmark completion sooner than that was not played.
bool landmarkFitsClock(const CommandContext& ctx, const PlayStore::Play& play) {
    // The limit is inclusive: a completion exactly kMinLandmarkSeconds after the start still
    // counts.
    return ctx.now - play.startedAt >= GameRules::kMinLandmarkSeconds;
}

}  // namespace

// completeLandmark has no entry of its own, because the game posts both kinds of completion to one
// command and postStageCompleted tells them apart by gametype.
void StageCommands::registerIn(CommandTable& table) {
    table.add("stage/postStageStart", postStageStart);
    table.add("stage/getMatchStageInfo", getMatchStageInfo);
    table.add("stage/postStageCompleted", postStageCompleted);
    table.add("stage/postStageUseItem", postStageUseItem);
    table.add("stage/postStageAdsItem", postStageAdsItem);
    table.add("weekly/getLeaderBoard", getLeaderBoard);
}

// Every check comes before the first change, so a refused start costs no lives and opens no play.
void StageCommands::postStageStart(CommandContext& ctx) {
    const std::optional<std::int64_t> stageParam = ctx.number("stage");
    const std::optional<std::int64_t> gameType = ctx.number("gametype");
    if (!stageParam || !gameType || (*gameType != kOrdinary && *gameType != kLandmark)) {
        ctx.status(CommandContext::kBadRequest);
        return;
    }
    Database& db = ctx.db();
    Player& me = ctx.me();
    // The range is checked on the 64-bit number, before the cast to int could turn a huge value
    // into a valid stage.
    if (*stageParam < 1 || *stageParam > GameRules::kStages) {
        refuseWithProfile(ctx);
        return;
    }
    const int stage = static_cast<int>(*stageParam);
    std::optional<ProgressStore::Record> record;
    // me.stage is the highest stage cleared with a star. At 7, stages 1 to 8 may start and 9 may
    // not; replaying an old stage costs the same lives as a new one.
    if (*gameType == kOrdinary) {
        // A stage opens once the one before it has a star, in a city already reached, and a
        // match costs three lives.
        const bool allowed = stage >= 1 && stage <= GameRules::kStages && stage <= me.stage + 1 &&
                             ProgressStore::episode(db, me.id, GameRules::episodeOfStage(stage)) &&
                             me.life >= GameRules::kLivesPerMatch;
        if (!allowed) {
            refuseWithProfile(ctx);
            return;
        }
        PlayerStore::spendLives(me, GameRules::kLivesPerMatch, ctx.now);
        record = ProgressStore::stage(db, me.id, stage);
    } else {
        // A landmark costs no lives. Its city must be reached and the landmark itself open.
        const bool allowed =
            stage >= 1 && stage <= GameRules::kLandmarks &&
            ProgressStore::episode(db, me.id, GameRules::episodeOfLandmark(stage)) &&
            ProgressStore::landmarkOpen(db, me.id, stage);
        if (!allowed) {
            refuseWithProfile(ctx);
            return;
        }
        record = ProgressStore::landmark(db, me.id, stage);
    }
    const std::int64_t playId =
        PlayStore::open(db, me.id, stage, static_cast<int>(*gameType), ctx.now);
    // The game sends this id back as playidx when it completes an ordinary stage or uses an item.
    ctx.answer.set("playidx", std::to_string(playId));
    // Without a record the user_stage key is left out, not sent with zeros.
    if (record) {
        ctx.answer.set("user_stage", userStage(ctx, *record));
    }
    // Written after spendLives, so the info shows the lives that remain.
    ProfileWriter::writeInfo(ctx.answer, db, me, ctx.now, {});
    ctx.status(CommandContext::kOk);
}

void StageCommands::getMatchStageInfo(CommandContext& ctx) {
    const std::optional<std::int64_t> stage = ctx.number("stage");
    if (!stage || *stage < 1 || *stage > GameRules::kStages) {
        ctx.status(CommandContext::kBadRequest);
        return;
    }
    const std::vector<OpponentPicker::Opponent> opponents =
        OpponentPicker::pick(ctx.db(), ctx.services.rng, ctx.me().id, static_cast<int>(*stage),
                             Calendar::weekOf(ctx.now), GameRules::kOpponents);
    // The list ends up inside the answer, so its memory comes from the answer's allocator and
    // lasts as long as the answer does.
    auto& a = ctx.answer.allocator();
    rapidjson::Value list(rapidjson::kArrayType);
    for (const OpponentPicker::Opponent& o : opponents) {
        rapidjson::Value item(rapidjson::kObjectType);
        item.AddMember("weeklypoint", o.weeklyPoint, a);
        item.AddMember("name", ctx.answer.text(o.name), a);
        item.AddMember("useridx", ctx.answer.text(o.useridx), a);
        item.AddMember("picture", ctx.answer.text(o.picture), a);
        item.AddMember("avatartype", o.avatarType, a);
        item.AddMember("timelist", ctx.answer.text(o.timelist), a);
        list.PushBack(item, a);
    }
    ctx.answer.set("userlist", std::move(list));
    ctx.status(CommandContext::kOk);
}

// An implausible completion is not refused: it is booked with the defaults of
// PlayStore::Completion, answered with kOk, and its play is used up all the same.
void StageCommands::postStageCompleted(CommandContext& ctx) {
    // An empty optional equals no number, so a request without gametype is handled as an ordinary
    // stage.
    if (ctx.number("gametype") == kLandmark) {
        completeLandmark(ctx);
        return;
    }
    Database& db = ctx.db();
    Player& me = ctx.me();
    const std::optional<std::int64_t> playId = ctx.number("playidx");
    const std::optional<std::int64_t> stageParam = ctx.number("stage");
    std::optional<PlayStore::Play> play;
    if (playId && stageParam) {
        play = PlayStore::find(db, me.id, *playId);
    }
    // A play opened for stage 5 cannot be completed as stage 6. A missing playidx or stage leaves
    // play empty, and the first test then stops before stageParam is read.
    if (!play || play->gameType != kOrdinary || play->stage != *stageParam) {
        ctx.status(CommandContext::kRefused);
        return;
    }
    if (play->completed) {
        // Booked already: the same answer again, nothing booked twice.
        if (!ctx.answer.loadJson(play->answer)) {
            ctx.status(CommandContext::kRefused);
        }
        return;
    }
    const int stage = play->stage;
    const std::optional<std::int64_t> finds = ctx.number("bestscore");
    // A missing or out-of-range count becomes -1, which no real number of finds can equal.
    const int claimed =
        finds && *finds >= 0 && *finds <= GameRules::kFindsPerStage ? static_cast<int>(*finds) : -1;
    const TimelistCheck::Result check = TimelistCheck::check(
        ctx.text("timelist"), claimed, TimelistCheck::parseNumber(ctx.text("playtime")));

    PlayStore::Completion done;
    done.plausible = check.plausible && playFitsClock(ctx, *play, check);
    // 21 finds, for example, are worth two stars, so the points are 21 plus twice
    // kBonusPointsPerStar.
    if (done.plausible) {
        done.bestScore = claimed;
        done.star = GameRules::starsForFinds(claimed);
        done.points = claimed + done.star * GameRules::kBonusPointsPerStar;
        done.timelist = check.normalized;
    }
    ProgressStore::bookStage(db, me.id, stage, done.star, done.bestScore, done.plausible);
    // Each star earns back one of the films the match cost, as the result screen shows, up to
    // the maximum the refill stops at.
    PlayerStore::addLives(me, std::clamp(me.lifeMax - me.life, 0, done.star), ctx.now);

    int episodeCompleted = 0;
    // me.stage only moves forward here, so clearing an old stage again neither lowers it nor
    // reports the city as completed a second time.
    if (done.star >= 1 && stage > me.stage) {
        me.stage = stage;
        const int episode = GameRules::episodeOfStage(stage);
        if (stage == GameRules::lastStageOf(episode)) {
            const auto record = ProgressStore::episode(db, me.id, episode);
            // Only an open episode becomes finished; one that already has another status keeps it.
            if (record && record->status == ProgressStore::kEpisodeOpen) {
                ProgressStore::setEpisodeStatus(db, me.id, episode,
                                                ProgressStore::kEpisodeFinished);
            }
            episodeCompleted = 1;
        }
    }
    const std::int64_t week = Calendar::weekOf(ctx.now);
    // Without points the week's score is only read, so the answer carries a total either way.
    const int total = done.points > 0 ? WeeklyTournament::addPoints(db, me.id, week, done.points)
                                      : WeeklyTournament::score(db, me.id, week);
    ctx.answer.set("totalpoint", std::to_string(total));
    ctx.answer.set("episode_completed", episodeCompleted);
    ctx.answer.set("star", done.star);
    ctx.answer.set("stage", me.stage);
    ctx.answer.set("score", total);
    ctx.answer.set("life", me.life);
    ctx.status(CommandContext::kOk);
    // The status has to be set before this, because a replay of the stored answer sets none
    // itself.
    done.answer = ctx.answer.toJson();
    // Comes last, since it needs the finished answer and closes the play to another booking.
    PlayStore::complete(db, play->id, done, ctx.now);
}

// Gives neither points nor lives and leaves me.stage alone; only the landmark's own record and the
// play change.
void StageCommands::completeLandmark(CommandContext& ctx) {
    Database& db = ctx.db();
    Player& me = ctx.me();
    const std::optional<std::int64_t> landmark = ctx.number("stage");
    if (!landmark || *landmark < 1 || *landmark > GameRules::kLandmarks) {
        ctx.status(CommandContext::kBadRequest);
        return;
    }
    const int number = static_cast<int>(*landmark);
    // The landmark completion names no play, so it books the newest open one.
    std::optional<PlayStore::Play> play = PlayStore::latest(db, me.id, number, kLandmark, true);
    if (!play) {
        play = PlayStore::latest(db, me.id, number, kLandmark, false);
        // A repeated request finds no open play, so the newest one's stored answer is sent again.
        // If that cannot be loaded, the request is refused.
        if (play && play->completed && ctx.answer.loadJson(play->answer)) {
            return;
        }
        ctx.status(CommandContext::kRefused);
        return;
    }
    const std::optional<std::int64_t> finds = ctx.number("bestscore");
    // All or nothing: enough finds in enough time give three stars, anything else none and a score
    // of 0. The play is closed in both cases, so another try needs a new start.
    const bool built = finds && *finds >= GameRules::kLandmarkFinds &&
                       *finds <= GameRules::kFindsPerStage && landmarkFitsClock(ctx, *play);
    PlayStore::Completion done;
    done.plausible = built;
    done.bestScore = built ? static_cast<int>(*finds) : 0;
    done.star = built ? 3 : 0;
    ProgressStore::bookLandmark(db, me.id, number, done.star, done.bestScore, built);
    ProfileWriter::writeInfo(ctx.answer, db, me, ctx.now, {});
    ctx.status(CommandContext::kOk);
    done.answer = ctx.answer.toJson();
    PlayStore::complete(db, play->id, done, ctx.now);
}

// Only hints are charged. The one-more item is acknowledged for an open play and changes nothing
// here.
void StageCommands::postStageUseItem(CommandContext& ctx) {
    Player& me = ctx.me();
    const std::optional<std::int64_t> playId = ctx.number("playidx");
    const std::optional<std::int64_t> item = ctx.number("item");
    std::optional<PlayStore::Play> play;
    if (playId) {
        play = PlayStore::find(ctx.db(), me.id, *playId);
    }
    // A missing item differs from both constants, so it is refused too.
    if (!play || play->completed || (item != kHintItem && item != kOneMoreItem)) {
        ctx.answer.set("hint", me.hint);
        ctx.status(CommandContext::kRefused);
        return;
    }
    if (item == kHintItem) {
        // The game numbers the hints of a play; one it has paid for already is answered as
        // it was, not charged again. Without a number every call is a new hint.
        const std::optional<std::int64_t> order = ctx.number("order");
        const bool numbered = order && *order >= 1 && *order <= GameRules::kMaxHintOrder;
        // With two hints used, order 2 is answered free of charge, while order 3 costs a hint and
        // raises the count to 3. An order outside 1 to kMaxHintOrder counts as not numbered.
        if (numbered && *order <= play->hintsUsed) {
            ctx.answer.set("hint", me.hint);
            ctx.status(CommandContext::kOk);
            return;
        }
        if (me.hint <= 0) {
            ctx.answer.set("hint", me.hint);
            ctx.status(CommandContext::kRefused);
            return;
        }
        me.hint -= 1;
        if (numbered) {
            PlayStore::setHintsUsed(ctx.db(), play->id, static_cast<int>(*order));
        }
        ctx.answer.set("hint", me.hint);
    }
    ctx.status(CommandContext::kOk);
}

// The request names no play, so the chance goes to the newest open one of that stage and type.
void StageCommands::postStageAdsItem(CommandContext& ctx) {
    Player& me = ctx.me();
    const std::optional<std::int64_t> stage = ctx.number("stage");
    const std::optional<std::int64_t> gameType = ctx.number("gametype");
    std::optional<PlayStore::Play> play;
    if (stage && *stage >= 1 && *stage <= GameRules::kStages &&
        (gameType == kOrdinary || gameType == kLandmark) && ctx.text("item") == "10") {
        play = PlayStore::latest(ctx.db(), me.id, static_cast<int>(*stage),
                                 static_cast<int>(*gameType), true);
    }
    // Nothing proves a video was watched, so each play gets only a few such chances.
    if (!play || play->adChances >= GameRules::kAdChancesPerPlay) {
        ctx.status(CommandContext::kRefused);
        return;
    }
    // The limit is compared with the count before this chance is added: a limit of 3 would grant
    // chances at counts 0, 1 and 2.
    PlayStore::addAdChance(ctx.db(), play->id);
    // These two belong to the player and carry on across plays, unlike the play's own count.
    me.oneMoreCount += 1;
    me.lastAdTime = ctx.now;
    ctx.status(CommandContext::kOk);
}

void StageCommands::getLeaderBoard(CommandContext& ctx) {
    const std::int64_t current = Calendar::weekOf(ctx.now);
    // No number means the current week. If that is 100, weeks 48 to 100 are shown as asked, while
    // 47 or 101 turn into 100.
    std::int64_t week = ctx.number("weeklyidx").value_or(current);
    // Only this week and last year's weeks have boards; anything else is this week's.
    if (week > current || week < current - 52) {
        week = current;
    }
    auto& a = ctx.answer.allocator();
    rapidjson::Value list(rapidjson::kArrayType);
    for (const WeeklyTournament::Row& row :
         WeeklyTournament::ranking(ctx.db(), week, GameRules::kLeaderboardRows)) {
        rapidjson::Value item(rapidjson::kObjectType);
        item.AddMember("name", ctx.answer.text(row.name), a);
        item.AddMember("useridx", ctx.answer.text(row.useridx), a);
        item.AddMember("photourl", ctx.answer.text(row.photoUrl), a);
        item.AddMember("score", row.score, a);
        item.AddMember("avatartype", row.avatarType, a);
        list.PushBack(item, a);
    }
    // The key is spelled as the game reads it.
    ctx.answer.set("leaderbaord", std::move(list));
    // The week really shown, which may differ from the one asked for.
    ctx.answer.set("weeklyidx", std::to_string(week));
    ctx.status(CommandContext::kOk);
}

}  // namespace server
