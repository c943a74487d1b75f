/*
 * Grants what players buy or earn by watching videos, and records each grant so that it is paid
 * once. A purchase goes to the gem or the store path; both look the payment id up in the purchases
 * table before changing the player and insert it after. A video takes two commands: postAdPlay
 * stores a play and returns its id, and postAdReward checks that play, pays and marks it. Counters
 * change on ctx.me() in memory, while the purchase and play rows are written directly.
 */
#include "server/ShopCommands.h"

#include <algorithm>

#include "protocol/StoreReceipt.h"
#include "server/Calendar.h"
#include "server/Catalogue.h"
#include "server/GameRules.h"
#include "server/PlayerStore.h"
#include "server/ProfileWriter.h"
#include "server/Statement.h"

namespace server {

namespace {

// The longest payment id accepted, in bytes: 256 passes and 257 is refused.
constexpr std::size_t kMaxPaymentId = 256;
// The values of "adtype" in requests and of ad_type in ad_plays; rows already stored depend on
// them.
constexpr int kLifeShopAd = 1;
constexpr int kFreeGiftAd = 2;

// Reads the player as it stands now, so a grant must be applied before this call for the answer to
// show the new counters.
void writePurse(CommandContext& ctx, int category) {
    const Player& me = ctx.me();
    ctx.answer.set("coin", me.coin);
    ctx.answer.set("hint", me.hint);
    ctx.answer.set("life", me.life);
    ctx.answer.set("lifemax", me.lifeMax);
    ctx.answer.set("lifeseconds", PlayerStore::lifeSeconds(me, ctx.now));
    ctx.answer.set("category", category);
}

// The player who made the purchase under this id, if it was made.
std::optional<std::int64_t> purchaseOwner(Database& db, const std::string& paymentId) {
    Statement st(db, "SELECT player_id FROM purchases WHERE payment_id = ?");
    st.bind(1, paymentId);
    if (!st.step()) {
        return std::nullopt;
    }
    return st.int64At(0);
}

// Why a purchase grants nothing, for whoever reads the answer; the counters come with it.
constexpr char kBadPaymentId[] = "bad_payment_id";
constexpr char kUnknownProduct[] = "unknown_product";
constexpr char kNotEnoughGems[] = "not_enough_gems";
constexpr char kReceiptInvalid[] = "receipt_invalid";
constexpr char kOrderClaimed[] = "order_claimed";
constexpr char kAlreadyGranted[] = "already_granted";

// Sends the unchanged counters along with the reason. Callers pass category 0 while no valid
// product is known.
void refuse(CommandContext& ctx, int category, const char* reason) {
    writePurse(ctx, category);
    ctx.answer.set("granted", 0);
    ctx.answer.set("reason", reason);
    ctx.status(CommandContext::kRefused);
}

// A payment id booked before (a restored or replayed order) is confirmed to the player who
// made it and refused to anyone else; it is never granted again. False when it is new.
bool answeredAsBooked(CommandContext& ctx, const std::string& paymentId, const Product& product) {
    const auto owner = purchaseOwner(ctx.db(), paymentId);
    if (!owner) {
        return false;
    }
    if (*owner != ctx.me().id) {
        refuse(ctx, product.kind, kOrderClaimed);
        return true;
    }
    // The owner gets kOk with "granted" 0: the order counts as settled, yet the counters stay as
    // they are.
    writePurse(ctx, product.kind);
    ctx.answer.set("granted", 0);
    ctx.answer.set("reason", kAlreadyGranted);
    ctx.status(CommandContext::kOk);
    return true;
}

// This row is what answeredAsBooked looks for, so every path that grants a purchase must call it;
// without it the same payment id would grant again.
void recordPurchase(CommandContext& ctx, const std::string& paymentId, const Product& product,
                    bool withGems) {
    Statement st(ctx.db(),
                 "INSERT INTO purchases (payment_id, player_id, product_id, use_coin, created_at) "
                 "VALUES (?, ?, ?, ?, ?)");
    st.bind(1, paymentId)
        .bind(2, ctx.me().id)
        .bind(3, product.id)
        .bind(4, withGems ? 1 : 0)
        .bind(5, ctx.now);
    st.run();
}

// A video pays only once it could have been watched to its end, not sooner after the last
// paid one of its kind than the game offers another, and within the day's cap.
bool adMayPay(CommandContext& ctx, int type, std::int64_t playedAt) {
    // With adSeconds at 5, a play stored at second 100 can pay from second 105 on.
    if (ctx.now - playedAt < ctx.services.adSeconds) {
        return false;
    }
    // One query serves two limits: the count covers today's paid videos of both kinds, while the
    // maximum looks only at the requested kind and is 0 when none was paid.
    Statement paid(ctx.db(),
                   "SELECT COUNT(CASE WHEN rewarded_at >= ? THEN 1 END), "
                   "COALESCE(MAX(CASE WHEN ad_type = ? THEN rewarded_at END), 0) "
                   "FROM ad_plays WHERE player_id = ? AND rewarded_at IS NOT NULL");
    // Multiplying the day number by 86400 gives the first second of that day, where the daily
    // count starts again.
    paid.bind(1, Calendar::dayOf(ctx.now) * 86400).bind(2, type).bind(3, ctx.me().id);
    if (!paid.step() || paid.intAt(0) >= GameRules::kAdRewardsPerDay) {
        return false;
    }
    const std::int64_t lastOfKind = paid.int64At(1);
    // One video plays at a time: two paid within less than its length were not both watched.
    const int cooldown =
        type == kFreeGiftAd ? GameRules::kFreeGiftAdCooldownSeconds : ctx.services.adSeconds;
    // Zero means no video of this kind has been paid, so there is nothing to wait for. Otherwise
    // the gap must be at least the cooldown; a gap exactly equal to it pays.
    return lastOfKind == 0 || ctx.now - lastOfKind >= cooldown;
}

}  // namespace

void ShopCommands::registerIn(CommandTable& table) {
    table.add("payment/postBuyProduct", postBuyProduct);
    table.add("postAdPlay", postAdPlay);
    table.add("postAdReward", postAdReward);
}

void ShopCommands::postBuyProduct(CommandContext& ctx) {
    const std::string paymentId = ctx.text("payment_id");
    // Checked before the two paths split, because both use the id as the key of the purchase
    // record.
    if (paymentId.empty() || paymentId.size() > kMaxPaymentId) {
        refuse(ctx, 0, kBadPaymentId);
        return;
    }
    if (ctx.text("usecoin") == "1") {
        buyWithGems(ctx);
    } else {
        buyFromStore(ctx);
    }
}

// Here the product comes from the request's product_code, which is enough because the price is
// taken from the catalogue and paid in gems the player already has.
void ShopCommands::buyWithGems(CommandContext& ctx) {
    Player& me = ctx.me();
    const std::string paymentId = ctx.text("payment_id");
    const Product* product = Catalogue::find(ctx.text("product_code"));
    if (product == nullptr || !Catalogue::isGemProduct(*product)) {
        refuse(ctx, 0, kUnknownProduct);
        return;
    }
    // Comes before the price check, so repeating a finished order answers "already_granted" even
    // when the player has too few gems left to buy it again.
    if (answeredAsBooked(ctx, paymentId, *product)) {
        return;
    }
    // Gems never go below zero.
    if (me.coin < product->gemPrice) {
        refuse(ctx, product->kind, kNotEnoughGems);
        return;
    }
    // The check above ensures the balance covers the price, so this ends at zero or more.
    me.coin -= product->gemPrice;
    switch (product->kind) {
        case Catalogue::kFilms:
            PlayerStore::addLives(me, product->amount, ctx.now);
            break;
        case Catalogue::kHints:
            PlayerStore::addHints(me, product->amount);
            break;
        case Catalogue::kOneMoreChance:
            // Adds a single use and does not read the product's amount, unlike films and hints.
            me.oneMorePayment += 1;
            break;
        default:
            break;
    }
    recordPurchase(ctx, paymentId, *product, true);
    writePurse(ctx, product->kind);
    ctx.answer.set("granted", 1);
    ctx.status(CommandContext::kOk);
}

void ShopCommands::buyFromStore(CommandContext& ctx) {
    Player& me = ctx.me();
    const std::string paymentId = ctx.text("payment_id");
    const std::string payload = ctx.text("receipt");
    const auto& verifier = ctx.services.receiptVerifier;
    // Nothing is granted unless the store's key signed exactly this receipt, and the receipt
    // names this order, this token and this product.
    std::optional<protocol::StoreReceipt> receipt;
    // The signature is checked over the payload exactly as received, before it is parsed. Without
    // a configured verifier the receipt stays empty and the purchase is refused below.
    if (verifier && verifier->verify(payload, ctx.text("receiptCipheredPayload"))) {
        receipt = protocol::StoreReceipt::parse(payload);
    }
    const std::string productCode = ctx.text("product_code");
    // The product is looked up by the name in the signed receipt, never by the request's
    // product_code, which could name a more valuable one.
    const Product* product = receipt ? Catalogue::find(receipt->productId) : nullptr;
    // The order of these tests matters: receipt and product are dereferenced only after they are
    // known to exist. product_code may be left out, but if sent it must agree with the receipt.
    const bool valid = receipt && product != nullptr && Catalogue::isStoreProduct(*product) &&
                       receipt->orderId == paymentId &&
                       receipt->token == ctx.text("signed_request") &&
                       (productCode.empty() || productCode == receipt->productId);
    if (!valid) {
        refuse(ctx, 0, kReceiptInvalid);
        return;
    }
    // Only a valid receipt gets this far, so a request with a made-up order id cannot learn
    // whether that order was booked.
    if (answeredAsBooked(ctx, paymentId, *product)) {
        return;
    }
    me.coin += Catalogue::gemsGranted(*product);
    // Real money only; the gem path leaves this total alone.
    me.totalPaymentCents += product->dollarCents;
    recordPurchase(ctx, paymentId, *product, false);
    writePurse(ctx, product->kind);
    ctx.answer.set("granted", 1);
    ctx.status(CommandContext::kOk);
}

void ShopCommands::postAdPlay(CommandContext& ctx) {
    const std::optional<std::int64_t> type = ctx.number("adtype");
    // A missing type compares unequal to both constants, so it is refused here and the dereference
    // below always has a value.
    if (type != kLifeShopAd && type != kFreeGiftAd) {
        ctx.status(CommandContext::kRefused);
        return;
    }
    Statement st(ctx.db(),
                 "INSERT INTO ad_plays (player_id, ad_type, created_at) VALUES (?, ?, ?)");
    st.bind(1, ctx.me().id).bind(2, *type).bind(3, ctx.now);
    st.run();
    // Must be read before the connection inserts another row. The client sends this id back as
    // "adidx" to claim the reward.
    ctx.answer.set("adidx", std::to_string(ctx.db().lastInsertId()));
    ctx.status(CommandContext::kOk);
}

// Pays for a stored play in three steps: check the play, change the counters, then mark the row as
// rewarded. A refusal changes nothing.
void ShopCommands::postAdReward(CommandContext& ctx) {
    Database& db = ctx.db();
    Player& me = ctx.me();
    const std::optional<std::int64_t> type = ctx.number("adtype");
    const std::optional<std::int64_t> adIdx = ctx.number("adidx");
    bool usable = false;
    if (type && adIdx) {
        Statement st(db,
                     "SELECT ad_type, created_at, rewarded_at IS NULL FROM ad_plays WHERE id = ? "
                     "AND player_id = ?");
        st.bind(1, *adIdx).bind(2, me.id);
        // step() must succeed before any column is read, and the chain stops at the first failure.
        // The query already filters by player, so someone else's play looks like an unknown one. A
        // play can be claimed from adSeconds after it was stored until kAdIdxLifetimeSeconds, both
        // ends included.
        usable = st.step() && st.int64At(0) == *type &&
                 ctx.now - st.int64At(1) <= GameRules::kAdIdxLifetimeSeconds && st.intAt(2) != 0 &&
                 adMayPay(ctx, static_cast<int>(*type), st.int64At(1));
    }
    // Each "adidx" rewards once; a used, foreign or stale one gets no reward keys.
    if (!usable) {
        ctx.status(CommandContext::kRefused);
        return;
    }
    int amount = 0;
    // The life video pays a fixed number of lives and ignores any "amount" in the request.
    if (*type == kLifeShopAd) {
        amount = GameRules::kAdLives;
        PlayerStore::addFreeLives(me, amount, ctx.now);
    } else {
        // The client proposes the gems but the server bounds them: a missing amount or 0 gives 1,
        // and anything above kAdGemsMax gives kAdGemsMax.
        const std::int64_t asked = ctx.number("amount").value_or(1);
        amount = static_cast<int>(std::clamp<std::int64_t>(asked, 1, GameRules::kAdGemsMax));
        me.coin += amount;
    }
    me.lastAdTime = ctx.now;
    // Setting rewarded_at stops this play from paying again, and it is also what adMayPay counts
    // for the daily cap and the cooldown. The amount stored is the one granted after clamping.
    Statement mark(db, "UPDATE ad_plays SET rewarded_at = ?, amount = ? WHERE id = ?");
    mark.bind(1, ctx.now).bind(2, amount).bind(3, *adIdx);
    mark.run();
    // Written after the grant, so both answers carry the new counters: a full profile for lives,
    // only the balance for gems.
    if (*type == kLifeShopAd) {
        ProfileWriter::writeInfo(ctx.answer, db, me, ctx.now, {});
    } else {
        ctx.answer.set("coin", me.coin);
    }
    ctx.status(CommandContext::kOk);
}

}  // namespace server
