/*
 * Runs purchases, paid in the store or with gems, from the request to the granted reward. A gem
 * purchase goes straight to the server; a store purchase first waits for the store's report, which
 * is saved on the device and sent for verification. Both answers end in onBuyCallbackHandler,
 * which updates the player's counters and clears the saved record once granted. One purchase is in
 * progress at a time, guarded by busy, while replays and restores use the same path marked as not
 * current. init must come before the first store purchase, as it registers the handler for the
 * reports.
 */
#include "shop/IapUtil.h"

#include <cstdint>
#include <vector>

#include <rapidjson/document.h>

#include "account/NoticePopup.h"
#include "app/EventNames.h"
#include "app/GameManager.h"
#include "app/StoreKeys.h"
#include "bridge/HostBridge.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "text/StringUtil.h"
#include "text/TimerUtil.h"
#include "ui/PopupType.h"

IapUtil* IapUtil::s_instance = nullptr;

namespace {

constexpr int CATEGORY_HINTS = 5;

void raise(const char* name) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name);
}

// The close action may carry a purchase's callback, so it runs at once when no notice can be
// created; otherwise the buyer's callback would be lost.
void showNotice(int kind, std::function<void()> closeAction) {
    engine::RefPtr<NoticePopup> notice = NoticePopup::create(kind, "", nullptr);
    if (!notice) {
        if (closeAction) {
            closeAction();
        }
        return;
    }
    notice->setCloseAction(std::move(closeAction));
    GameManager::getInstance()->showPopup(notice, true);
}

std::string pendingRecord() {
    return engine::UserDefault::getInstance()->getStringForKey(KEY_PAYMENT_INFO);
}

void storePendingRecord(const std::string& record) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(KEY_PAYMENT_INFO, record);
    // The flush writes the record out immediately, so it is still there for inappCheck if the app
    // ends before the server answers.
    store->flush();
}

// Separators go only between fields, so five fields get four of them and inappCheck can split the
// record back into five.
std::string joinRecord(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += PAYMENT_INFO_SEPARATOR;
        }
        out += fields[i];
    }
    return out;
}

}  // namespace

IapUtil* IapUtil::getInstance() {
    if (!s_instance) {
        s_instance = new IapUtil();
    }
    return s_instance;
}

void IapUtil::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void IapUtil::init() {
    productCode.clear();
    paymentId.clear();
    initInapp([this](int code, const std::string& json) { onInappCallback(code, json); });
}

void IapUtil::buyProduct(const std::string& code, Callback onGranted, int payMode, int offer) {
    // A second request during a purchase is dropped: its callback is not kept and will not run.
    if (busy) {
        return;
    }
    productCode = code;
    callback = std::move(onGranted);
    usecoin = payMode;
    offerType = offer;
    // The id joins product, user and clock. The clock is cut to 32 bits and printed as signed, so
    // 3000000000 appears as -1294967296.
    const auto clock = static_cast<std::uint32_t>(TimerUtil::getInstance()->getMicroTimer());
    StringUtil::formatStr(paymentId, "%s|%s|%d", productCode.c_str(),
                          UserInfo::getInstance()->getUseridx().c_str(),
                          static_cast<std::int32_t>(clock));
    // The flag is set before either request goes out, so a quick second press already finds the
    // purchase under way.
    busy = true;
    GameManager::getInstance()->showProgress(false);
    if (usecoin < PAY_GEMS) {
        buyInapp(productCode);
        return;
    }
    // A gem purchase is always the current one and carries no record, since there is no store
    // payment to replay.
    const Sent sent{true, true, {}};
    NetworkHandler::getInstance()->sendRequest(ServerCommand::postBuyProductWithGems(
        productCode, paymentId, [this, sent](bool ok, rapidjson::Document& answer) {
            onBuyCallbackHandler(ok, answer, sent);
        }));
}

void IapUtil::onInappCallback(int code, const std::string& json) {
    switch (code) {
        case CODE_FAILED:
        case CODE_UNAVAILABLE:
            fail();
            return;
        case CODE_CANCELLED: {
            // A cancel the store reports on its own, with no purchase of ours under way, is
            // not the player's business.
            const bool started = busy && !productCode.empty() && !paymentId.empty();
            GameManager::getInstance()->hideProgress();
            busy = false;
            if (started) {
                endPurchase();
                showNotice(POPUP_PAYMENT_FAIL, nullptr);
            }
            return;
        }
        case CODE_PURCHASED:
        case CODE_RESTORED: {
            rapidjson::Document report;
            if (!JsonUtil::parse(report, json) || !report.IsObject()) {
                // Paid or not, nothing usable came: the player must be able to go on.
                fail();
                return;
            }
            // The report's fields are only passed on here; nothing is granted until the server has
            // answered.
            onBuyProduct(JsonUtil::getStr(report, "orderid"), JsonUtil::getStr(report, "payload"),
                         JsonUtil::getStr(report, "signature"), JsonUtil::getStr(report, "token"),
                         JsonUtil::getStr(report, "productid"), code == CODE_RESTORED);
            return;
        }
        default:
            // The store's price list (2) and anything else: the catalogue's prices are shown.
            return;
    }
}

void IapUtil::onBuyProduct(const std::string& orderid, const std::string& payload,
                           const std::string& signature, const std::string& token,
                           const std::string& productid, bool restore) {
    // A restore belongs to an earlier purchase, not to the one in progress.
    const bool current = !restore && busy && usecoin == PAY_STORE && !productCode.empty();
    sendVerification({orderid, payload, signature, token, productid},
                     current ? productCode : productid, restore, current);
}

// Sends a saved store report to the server again. It is marked as not current, so its answer
// leaves a purchase in progress and its callback alone.
void IapUtil::inappCheck() {
    const std::string record = pendingRecord();
    if (record.empty()) {
        return;
    }
    std::vector<std::string> fields;
    StringUtil::split(record, fields, PAYMENT_INFO_SEPARATOR);
    // The record must hold order id, payload, signature, token and product id. With any other
    // count nothing is sent and the record stays as it is.
    if (fields.size() != 5) {
        return;
    }
    // The record names its own product; whatever is in progress now is another purchase.
    sendVerification(fields, fields[4], false, false);
}

void IapUtil::sendVerification(const std::vector<std::string>& fields, const std::string& code,
                               bool restore, bool current) {
    Sent sent{false, current, joinRecord(fields)};
    // Saving comes before the session check and the request, so a payment already made can be
    // replayed if either stops it here.
    storePendingRecord(sent.record);
    // A sale the store hands over before the player has connected waits for the replay
    // that follows the connection.
    if (!current && NetworkHandler::getInstance()->getSessionKey().empty()) {
        return;
    }
    GameManager::getInstance()->showProgress(false);
    ServerCommand::StorePurchase purchase;
    purchase.productCode = code;
    purchase.paymentId = fields[0];
    purchase.receipt = fields[1];
    purchase.signature = fields[2];
    purchase.token = fields[3];
    // The offer belongs to the purchase that buyProduct started; a replay or restore must not
    // borrow it and sends 0.
    purchase.offerType = current ? offerType : 0;
    purchase.restore = restore;
    NetworkHandler::getInstance()->sendRequest(
        ServerCommand::postBuyProduct(purchase, [this, sent](bool ok, rapidjson::Document& answer) {
            onBuyCallbackHandler(ok, answer, sent);
        }));
}

// Takes the answers of gem purchases, store purchases, replays and restores alike; sent tells
// which one it was when the request went out.
void IapUtil::onBuyCallbackHandler(bool ok, rapidjson::Document& response, const Sent& sent) {
    GameManager::getInstance()->hideProgress();
    // Only the current purchase's own answer frees the flag. The answer to a replay must not open
    // the way for a second purchase while one is still running.
    if (sent.current) {
        busy = false;
    }
    UserInfo* user = UserInfo::getInstance();
    // A failed request, an answer that is no object and an explicit refusal are handled as one
    // case.
    const bool refused = !ok || !response.IsObject() ||
                         JsonUtil::getInt(response, "packet_status") == STATUS_REFUSED;
    if (refused) {
        // Nothing granted: the counters the server sends are the true ones, the record stays
        // for a later replay and the purchase's callback never runs.
        if (JsonUtil::findMember(response, "coin")) {
            user->setCoin(JsonUtil::getInt(response, "coin"));
        }
        if (sent.current) {
            endPurchase();
        }
        raise(EVENT_UPDATE_USERINFO);
        showNotice(POPUP_PAYMENT_FAIL, nullptr);
        return;
    }
    // Only the record this answer belongs to is cleared. If another report was saved while the
    // request was under way, the two differ and the newer one stays for its replay.
    if (!sent.withGems && pendingRecord() == sent.record) {
        storePendingRecord("");
    }
    // The server sends totals, not differences, so each value replaces the counter; one missing
    // from the answer leaves its counter unchanged.
    if (JsonUtil::findMember(response, "coin")) {
        user->setCoin(JsonUtil::getInt(response, "coin"));
    }
    if (JsonUtil::findMember(response, "hint")) {
        user->setHint(JsonUtil::getInt(response, "hint"));
    }
    if (JsonUtil::findMember(response, "life")) {
        user->setLife(JsonUtil::getInt(response, "life"));
    }
    if (JsonUtil::getInt(response, "category") == CATEGORY_HINTS) {
        raise(EVENT_UPDATE_ITEMS);
    }
    raise(EVENT_UPDATE_USERINFO);
    // A replay or a restore is granted to no purchase of this run.
    Callback granted;
    if (sent.current) {
        // The callback is moved out before endPurchase clears it. As busy is already off by then,
        // the callback may itself start another purchase.
        granted = std::move(callback);
        endPurchase();
    }
    // A gem purchase calls back at once and shows no notice; a store purchase calls back when the
    // success notice closes.
    if (sent.withGems) {
        if (granted) {
            granted();
        }
        return;
    }
    showNotice(POPUP_PAYMENT_SUCCESS, std::move(granted));
}

void IapUtil::restoreProduct(Callback) {}

// Forgets the purchase under way without a notice and without running its callback. A saved record
// is left alone and can still be replayed.
void IapUtil::clearBusy() {
    busy = false;
    endPurchase();
}

// The state is reset before the notice appears, so the player can buy again as soon as it closes.
void IapUtil::fail() {
    GameManager::getInstance()->hideProgress();
    busy = false;
    endPurchase();
    showNotice(POPUP_PAYMENT_FAIL, nullptr);
}

// The empty product code marks that no purchase is open: a late store report is then not taken as
// current, and a late cancel shows no notice.
void IapUtil::endPurchase() {
    productCode.clear();
    callback = nullptr;
}
