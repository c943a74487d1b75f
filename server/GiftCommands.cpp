/*
 * Handles the commands that show and pay out gifts: the daily stamp, an operator's gifts, the
 * welcome-back gift and the first hints. The get handlers only describe what is open, while the
 * post handlers look it up again, add it to the player and then mark it claimed, so a post does
 * not depend on an earlier get. Refusal is a status in the answer, and a refused gift post still
 * carries the player's current purse.
 */
#include "server/GiftCommands.h"

#include "server/DailyStamp.h"
#include "server/GameRules.h"
#include "server/GiftStore.h"
#include "server/PlayerStore.h"
#include "server/ProfileWriter.h"

namespace server {

namespace {

constexpr int kLives = 3;
constexpr int kUnlimitedLives = 9;
constexpr int kGems = 4;
constexpr int kHints = 5;

// Changes only the Player object; marking the gift as claimed is left to the caller. An unknown
// category leaves the player as it was.
void grant(Player& me, int category, int amount, std::int64_t now) {
    switch (category) {
        case kGems:
            me.coin += amount;
            break;
        case kHints:
            PlayerStore::addHints(me, amount);
            break;
        case kLives:
        case kUnlimitedLives:
            PlayerStore::addLives(me, amount, now);
            break;
        default:
            break;
    }
}

// Call this after grant, since it copies the values as they stand at that moment.
void writePurse(CommandContext& ctx) {
    ctx.answer.set("coin", ctx.me().coin);
    ctx.answer.set("hint", ctx.me().hint);
    ctx.answer.set("life", ctx.me().life);
}

// Strings go through the answer's own text helper and members through its allocator, because a
// rapidjson value must not outlive the allocator that holds its memory.
rapidjson::Value giftObject(CommandContext& ctx, const std::string& title,
                            const std::string& description, int type, int category, int subcategory,
                            int amount) {
    auto& a = ctx.answer.allocator();
    rapidjson::Value gift(rapidjson::kObjectType);
    gift.AddMember("title", ctx.answer.text(title), a);
    gift.AddMember("description", ctx.answer.text(description), a);
    gift.AddMember("type", type, a);
    gift.AddMember("category", category, a);
    gift.AddMember("subcategory", subcategory, a);
    gift.AddMember("amount", amount, a);
    return gift;
}

// Gives one empty result for a missing number, a gift not found for this player and a gift already
// claimed, so getAdminGift and postAdminGift refuse in exactly the same cases.
std::optional<GiftStore::AdminGift> openGift(CommandContext& ctx) {
    const std::optional<std::int64_t> id = ctx.number("giftidx");
    if (!id) {
        return std::nullopt;
    }
    std::optional<GiftStore::AdminGift> gift = GiftStore::adminGift(ctx.db(), ctx.me().id, *id);
    if (!gift || gift->claimed) {
        return std::nullopt;
    }
    return gift;
}

}  // namespace

void GiftCommands::registerIn(CommandTable& table) {
    table.add("getDailyStamp", getDailyStamp);
    table.add("postDailyStamp", postDailyStamp);
    table.add("postItemUnlock", postItemUnlock);
    table.add("getAdminGift", getAdminGift);
    table.add("postAdminGift", postAdminGift);
    table.add("getWelcomebackGift", getWelcomebackGift);
    table.add("postWelcomebackGift", postWelcomebackGift);
}

// Day 0 means that no stamp is due. Nothing is claimed here, so asking again does not use up the
// stamp.
void GiftCommands::getDailyStamp(CommandContext& ctx) {
    const int day = DailyStamp::dueDay(ctx.db(), ctx.me().id, ctx.now);
    ctx.answer.set("daily", day);
    if (day == 0) {
        ctx.answer.set("amount", 0);
        ctx.status(CommandContext::kRefused);
        return;
    }
    ctx.answer.set("amount", DailyStamp::rewardOf(day).amount);
    ctx.status(CommandContext::kOk);
}

// The due day is worked out once, before the claim, and that same day picks the reward, is
// recorded as claimed and goes into the answer.
void GiftCommands::postDailyStamp(CommandContext& ctx) {
    Player& me = ctx.me();
    const int day = DailyStamp::dueDay(ctx.db(), me.id, ctx.now);
    if (day == 0) {
        writePurse(ctx);
        ctx.status(CommandContext::kRefused);  // today's stamp is claimed
        return;
    }
    const DailyStamp::Reward reward = DailyStamp::rewardOf(day);
    grant(me, reward.kind, reward.amount, ctx.now);
    DailyStamp::claim(ctx.db(), me.id, ctx.now, day);
    ctx.answer.set("daily", day);
    writePurse(ctx);
    ctx.status(CommandContext::kOk);
}

void GiftCommands::postItemUnlock(CommandContext& ctx) {
    Player& me = ctx.me();
    // A negative count means hints are still locked. Unlocking turns -1 into 3, while 0 (all used
    // up) stays 0, so repeating the command gives no further hints. The answer is kOk either way.
    if (me.hint < 0) {
        me.hint = GameRules::kHintsOnUnlock;
    }
    ProfileWriter::writeInfo(ctx.answer, ctx.db(), me, ctx.now, {});
    ctx.status(CommandContext::kOk);
}

void GiftCommands::getAdminGift(CommandContext& ctx) {
    const std::optional<GiftStore::AdminGift> gift = openGift(ctx);
    if (!gift) {
        ctx.status(CommandContext::kRefused);
        return;
    }
    ctx.answer.set("gift", giftObject(ctx, gift->title, gift->description, gift->type,
                                      gift->category, gift->subcategory, gift->amount));
    ctx.status(CommandContext::kOk);
}

void GiftCommands::postAdminGift(CommandContext& ctx) {
    const std::optional<GiftStore::AdminGift> gift = openGift(ctx);
    if (!gift) {
        writePurse(ctx);
        ctx.status(CommandContext::kRefused);
        return;
    }
    // The claim follows the grant within the same command; without it openGift would find the gift
    // open again and a repeated post would pay twice.
    grant(ctx.me(), gift->category, gift->amount, ctx.now);
    GiftStore::claimAdminGift(ctx.db(), gift->id, ctx.now);
    ctx.answer.set("category", gift->category);
    writePurse(ctx);
    ctx.status(CommandContext::kOk);
}

// An absent gift and a claimed one are refused alike, and a successful look leaves the gift open
// for postWelcomebackGift.
void GiftCommands::getWelcomebackGift(CommandContext& ctx) {
    const auto gift = GiftStore::welcomeGift(ctx.db(), ctx.me().id);
    if (!gift || gift->claimed) {
        ctx.status(CommandContext::kRefused);
        return;
    }
    // The stored gift supplies only the amount; the category is fixed to kGems, matching what
    // postWelcomebackGift pays.
    ctx.answer.set("gift", giftObject(ctx, "", "popup_msg_welcome", 1, kGems, 0, gift->amount));
    ctx.status(CommandContext::kOk);
}

// Takes no gift number from the request: the gift is found by the player's id alone, and its own
// id is then used to claim it.
void GiftCommands::postWelcomebackGift(CommandContext& ctx) {
    const auto gift = GiftStore::welcomeGift(ctx.db(), ctx.me().id);
    if (!gift || gift->claimed) {
        writePurse(ctx);
        ctx.status(CommandContext::kRefused);
        return;
    }
    grant(ctx.me(), kGems, gift->amount, ctx.now);
    GiftStore::claimWelcomeGift(ctx.db(), gift->id, ctx.now);
    ctx.answer.set("category", kGems);
    writePurse(ctx);
    ctx.status(CommandContext::kOk);
}

}  // namespace server
