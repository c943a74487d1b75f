/*
 * Opens sessions for players and serves the profile loads and small account changes that follow.
 * connect finds or creates the player from a device id and a verified social id, while login
 * accepts a social id together with the user key that connect gave out. Both put the player in
 * ctx.player and answer with a fresh session key. The other handlers work on ctx.me(): the loads
 * pass it to ProfileWriter, and the changes edit it in place and answer with the resulting value.
 * Nothing here writes those edits to the database itself.
 */
#include "server/SessionCommands.h"

#include <algorithm>

#include "server/AccountGuard.h"
#include "server/GameRules.h"
#include "server/GiftStore.h"
#include "server/PictureAddress.h"
#include "server/PlayerStore.h"
#include "server/ProfileWriter.h"
#include "server/SessionStore.h"
#include "server/Statement.h"
#include "server/TextRules.h"

namespace server {

namespace {

// The limit handed to TextRules::name, the same for names from connect and from postNickName, so
// both ways of naming a player obey one length.
constexpr std::size_t kNameLength = 30;
constexpr std::size_t kFieldBytes = 512;

// The highest episode a full profile load covers. A missing number means all episodes, and others
// are clamped, so 0 becomes 1. The clamp runs on 64 bits before the cast, so a huge value cannot
// wrap to a small or negative int.
int maxEpisodeOf(const CommandContext& ctx) {
    const std::optional<std::int64_t> max = ctx.number("maxepisode");
    if (!max) {
        return GameRules::kEpisodes;
    }
    return static_cast<int>(std::clamp<std::int64_t>(*max, 1, GameRules::kEpisodes));
}

// Only the exact text "1" turns a check on; a missing parameter or "true" leaves it off.
ProfileWriter::Checks checksOf(const CommandContext& ctx) {
    return ProfileWriter::Checks{ctx.text("checkdaily") == "1", ctx.text("checkoffer") == "1"};
}

}  // namespace

// connect and login need no session because they are the commands that give one out.
void SessionCommands::registerIn(CommandTable& table) {
    using S = CommandTable::Session;
    table.add("mobile/connect", connect, S::None);
    table.add("login", login, S::None);
    table.add("getUserInfoAll", getUserInfoAll);
    table.add("getUserInfo", getUserInfo);
    table.add("getUserEpisode", getUserEpisode);
    table.add("postNickName", postNickName, S::Direct);
    table.add("postUpdateAvatar", postUpdateAvatar);
}

// Order matters here: the social id is verified first, then the player is found or created, then
// the request's details are merged in, and only then is the session opened for the player's id.
void SessionCommands::connect(CommandContext& ctx) {
    Database& db = ctx.db();
    const std::string deviceId = TextRules::field(ctx.text("deviceid"), kFieldBytes);
    // A social id alone opens nothing: it is public, and would hand over its account.
    std::string userId = TextRules::field(ctx.text("userid"), kFieldBytes);
    // A failed verification does not end the command: the social id is dropped and the request
    // goes on as a plain device connect.
    if (!AccountGuard::verifiedSocialId(ctx, userId, deviceId, ctx.text("identity"))) {
        userId.clear();
    }
    // The device id is required even with a verified social id, since it is both the fallback
    // lookup and the value stored with the player.
    if (deviceId.empty()) {
        ctx.status(CommandContext::kBadRequest);
        return;
    }
    // A social account finds its player on any device; a device without one keeps its own,
    // which a first social login on it takes over.
    std::optional<std::int64_t> id;
    if (!userId.empty()) {
        id = PlayerStore::findBySocialId(db, userId);
    }
    // Reached with a social id only when no player has it yet. If the device's player has no
    // social id, that player is kept and gets this one below. If social account B connects on a
    // device whose player is tied to A, the id is reset and B gets a new player, leaving A's
    // untouched.
    if (!id) {
        id = PlayerStore::findByDeviceId(db, deviceId);
        if (id && !userId.empty() && !PlayerStore::load(db, *id, ctx.now)->socialId.empty()) {
            id.reset();  // the device's player belongs to another social account
        }
    }
    Player player;
    if (id) {
        player = *PlayerStore::load(db, *id, ctx.now);
        // lastSeen still holds the stored time of the earlier visit. The gift goes through
        // GiftStore and is not added to the player's counters here; new players skip this branch.
        if (ctx.now - player.lastSeen >= GameRules::kWelcomeBackAbsenceSeconds) {
            GiftStore::offerWelcomeGift(db, player.id, GameRules::kWelcomeBackGems, ctx.now);
        }
    } else {
        // The guard is asked before anything is created and told only after the creation, so a
        // refused attempt leaves no player behind and is not counted as an opened account.
        if (!AccountGuard::mayOpenAccount(ctx, deviceId)) {
            ctx.status(CommandContext::kRefused);
            return;
        }
        player.deviceId = deviceId;
        // Must come before the start progress and the session, which both work with the player's
        // id.
        PlayerStore::create(db, player, ctx.now);
        AccountGuard::accountOpened(ctx, deviceId);
        ctx.services.startProgress.applyTo(db, player);
    }
    if (!userId.empty()) {
        player.socialId = userId;
    }
    if (!deviceId.empty()) {
        player.deviceId = deviceId;
    }
    // Overwrites a stored detail only when the request brings a non-empty value, so a client that
    // omits a parameter does not erase what is known.
    const auto keep = [&](const char* param, std::string& field) {
        std::string value = TextRules::field(ctx.text(param), kFieldBytes);
        if (!value.empty()) {
            field = std::move(value);
        }
    };
    keep("playerid", player.gamePlayerId);
    // Every client that meets this player fetches the photo: only safe places are kept.
    const std::string photo = ctx.text("photourl");
    // A photo that is refused or missing leaves the earlier picture in place.
    if (PictureAddress::allowed(photo, ctx.services.pictureHosts, ctx.services.contentBaseUrl)) {
        player.picture = photo;
    }
    keep("email", player.email);
    keep("language", player.language);
    keep("country", player.country);
    keep("agent", player.agent);
    // A fresh install sends the game's placeholder "Me"; like any name the nickname rules
    // refuse, it must not replace a real one.
    std::string name = TextRules::name(ctx.text("username"), kNameLength);
    // An acceptable name replaces the stored one, while a refused one only fills an empty name. So
    // a new player may start as "Me", but a stored "Ann" stays when a reinstalled game sends "Me".
    if (!name.empty() && (TextRules::nicknameFault(name).empty() || player.name.empty())) {
        player.name = std::move(name);
    }
    // Made once, as 32 hex digits, and then kept, because login compares it with the stored key; a
    // new one on each connect would break logins that use the earlier key.
    if (player.userKey.empty()) {
        player.userKey = SessionStore::randomHex(16);
    }
    // Opening ends the player's earlier session, so connecting on a second device invalidates the
    // key held by the first.
    ctx.answer.set("sessionkey", SessionStore::open(db, player.id, ctx.now));
    ctx.answer.set("useridx", std::to_string(player.id));
    ctx.answer.set("stage", player.stage);
    ctx.answer.set("resource_version", ctx.services.resourceVersion);
    ctx.answer.set("userkey", player.userKey);
    ctx.status(CommandContext::kOk);
    // Last, because the answer above reads from player, which is moved from here. The merged
    // details reach the rest of the command only through ctx.player.
    ctx.player = std::move(player);
}

// Reopens a session without the device lookup or the merging of details that connect does. It
// never creates a player.
void SessionCommands::login(CommandContext& ctx) {
    const std::string userId = ctx.text("userid");
    const std::string userKey = ctx.text("userkey");
    // Both values are required, so an empty social id or key is never compared with stored rows.
    if (userId.empty() || userKey.empty()) {
        ctx.status(CommandContext::kBadRequest);
        return;
    }
    Statement st(ctx.db(), "SELECT id FROM players WHERE social_id = ? AND user_key = ?");
    st.bind(1, userId).bind(2, userKey);
    if (!st.step()) {
        // The client retries and then falls back to a fresh connect.
        ctx.status(CommandContext::kBadRequest);
        return;
    }
    const std::int64_t id = st.int64At(0);
    ctx.player = PlayerStore::load(ctx.db(), id, ctx.now);
    ctx.answer.set("sessionkey", SessionStore::open(ctx.db(), id, ctx.now));
    ctx.answer.set("useridx", std::to_string(id));
    ctx.status(CommandContext::kOk);
}

void SessionCommands::getUserInfoAll(CommandContext& ctx) {
    ProfileWriter::writeAll(ctx.answer, ctx.db(), ctx.me(), ctx.now, maxEpisodeOf(ctx),
                            checksOf(ctx));
}

void SessionCommands::getUserInfo(CommandContext& ctx) {
    ProfileWriter::writeInfo(ctx.answer, ctx.db(), ctx.me(), ctx.now, checksOf(ctx));
}

// Sends the full profile and adds one episode's object to it. "maxepisode" limits only the profile
// part; the wanted episode is clamped separately to 1..kEpisodes and is 1 when missing.
void SessionCommands::getUserEpisode(CommandContext& ctx) {
    ProfileWriter::writeAll(ctx.answer, ctx.db(), ctx.me(), ctx.now, maxEpisodeOf(ctx),
                            checksOf(ctx));
    const std::optional<std::int64_t> episode = ctx.number("episode");
    const int wanted =
        static_cast<int>(std::clamp<std::int64_t>(episode.value_or(1), 1, GameRules::kEpisodes));
    ctx.answer.set("episode",
                   ProfileWriter::episodeObject(ctx.answer, ctx.db(), ctx.me().id, wanted));
}

void SessionCommands::postNickName(CommandContext& ctx) {
    // The ids are compared as text, so "07" does not match player 7, and a missing useridx is
    // refused.
    if (ctx.text("useridx") != std::to_string(ctx.me().id)) {
        ctx.status(CommandContext::kRefused);
        return;
    }
    // The rules judge the name as TextRules::name returns it, which is also the form stored and
    // answered, so the client should show the answered name rather than the one it sent.
    std::string name = TextRules::name(ctx.text("nickname"), kNameLength);
    if (std::string fault = TextRules::nicknameFault(name); !fault.empty()) {
        ctx.answer.set("reason", fault);
        ctx.status(CommandContext::kRefused);
        return;
    }
    ctx.me().name = std::move(name);
    ctx.answer.set("name", ctx.me().name);
    ctx.status(CommandContext::kOk);
}

void SessionCommands::postUpdateAvatar(CommandContext& ctx) {
    const std::optional<std::int64_t> type = ctx.number("type");
    // The range is checked on the 64-bit value before the cast. A refusal still answers the
    // current avatar, so the client can return to it.
    if (!type || *type < 0 || *type > 5) {
        ctx.status(CommandContext::kRefused);
        ctx.answer.set("avatartype", ctx.me().avatarType);
        return;
    }
    ctx.me().avatarType = static_cast<int>(*type);
    ctx.answer.set("avatartype", ctx.me().avatarType);
    ctx.status(CommandContext::kOk);
}

}  // namespace server
