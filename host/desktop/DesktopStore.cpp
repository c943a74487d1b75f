/*
 * Simulates an in-app store: it asks the player in an overlay, signs a receipt for a sale and
 * reports the result through onHostPurchaseReport. buy() opens the overlay, its callback leads to
 * finish(), and report() delivers the code and receipt at once through the main-thread queue or
 * after the configured delay. The storeCrash setting can kill the program just before or just
 * after a purchase report. In the first case the receipt is left in a file, which the next
 * initInapp hands over as restored. initInapp must come before any purchase, or buy() answers
 * unavailable.
 */
#include "DesktopStore.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <signal.h>
#include <sys/random.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bridge/HostBridge.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "protocol/StoreKeyPair.h"
#include "protocol/StoreReceipt.h"

namespace {

constexpr int CODE_FAILED = 0;
constexpr int CODE_PURCHASED = 1;
constexpr int CODE_UNAVAILABLE = 3;
// Used just for a sale that an earlier run wrote to the undelivered file.
constexpr int CODE_RESTORED = 4;
constexpr int CODE_CANCELLED = 5;
constexpr char REPORT_TIMER[] = "host.store.report";

// Gives two digits per byte, so 12 bytes make 24 characters and the byte 0xa7 becomes "a7".
// Requests above 32 bytes are cut to the buffer's size. getrandom may return fewer bytes than
// asked, hence the loop; on an error the result is empty, never a shorter string.
std::string randomHex(std::size_t bytes) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    unsigned char buf[32];
    bytes = std::min(bytes, sizeof buf);
    std::size_t got = 0;
    while (got < bytes) {
        ssize_t n = ::getrandom(buf + got, bytes - got, 0);
        if (n <= 0) {
            return {};
        }
        got += static_cast<std::size_t>(n);
    }
    for (std::size_t i = 0; i < bytes; ++i) {
        out += hex[buf[i] >> 4];
        out += hex[buf[i] & 0xf];
    }
    return out;
}

// Reports arrive on the game-loop thread, never inside the call that asked.
void reportLater(int code, std::string json) {
    engine::Director::getInstance()->getScheduler()->runOnMainThread(
        [code, json = std::move(json)] { onHostPurchaseReport(code, json); });
}

// Dies as a killed app does: no clean-up, no flush of anything not yet written.
[[noreturn]] void killProgram() {
    std::fflush(stderr);
    ::kill(::getpid(), SIGKILL);
    // SIGKILL cannot be caught, so this line mainly keeps the noreturn promise; 137 is 128 + 9,
    // the status shells show for that signal.
    std::_Exit(137);
}

}  // namespace

DesktopStore::~DesktopStore() {
    cancelPending();
}

std::string DesktopStore::undeliveredFile() const {
    return _context.dataDir + "/" + UNDELIVERED_FILE;
}

// Accepts 1 to 64 ASCII letters, digits, underscores and dots. The explicit ranges keep the result
// independent of the locale and turn down every byte of a multi-byte UTF-8 character.
bool DesktopStore::isValidProductId(const std::string& id) {
    if (id.empty() || id.size() > 64) {
        return false;
    }
    for (char c : id) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

void DesktopStore::cancelPending() {
    if (engine::Director* d = engine::Director::peekInstance()) {
        d->getScheduler()->unscheduleAllForTarget(this);
    }
    if (_overlay) {
        engine::RefPtr<HostOverlay> overlay = std::move(_overlay);
        // Closing must not report: the game is going away.
        overlay->choose(HostOverlay::DISMISSED);
    }
}

// The key file is read on first need and the outcome is kept, even a failure. The warning is
// therefore printed once, and a key file put in place later is not noticed until a restart.
const protocol::ReceiptSigner* DesktopStore::signer() {
    if (!_signerTried) {
        _signerTried = true;
        if (auto pem = protocol::StoreKeyPair::readPemFile(_context.settings.storeKeyFile)) {
            _signer = protocol::ReceiptSigner::fromPem(*pem);
        }
        if (!_signer) {
            std::fprintf(stderr,
                         "glimmergallery: the store key file cannot be used; purchases fail\n");
        }
    }
    return _signer ? &*_signer : nullptr;
}

// Returns empty text when there is no usable key, signing fails or no token could be made;
// finish() then reports the product as unavailable.
std::string DesktopStore::makeReceiptJson(const std::string& productId) {
    const protocol::ReceiptSigner* key = signer();
    if (!key) {
        return {};
    }
    using namespace std::chrono;
    protocol::StoreReceipt receipt;
    receipt.orderId = "GGDEV." + randomHex(12);
    receipt.productId = productId;
    receipt.token = randomHex(24);
    receipt.purchaseTimeMs =
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    std::string payload = receipt.toPayload();
    // The signature covers exactly this string, and the same string goes into the JSON. Building
    // the payload a second time could change its bytes and break verification.
    std::string signature = key->sign(payload);
    if (signature.empty() || receipt.token.empty()) {
        return {};
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    auto field = [&](const char* name, const std::string& value) {
        w.Key(name);
        w.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    };
    w.StartObject();
    field("orderid", receipt.orderId);
    field("payload", payload);
    field("signature", signature);
    field("token", receipt.token);
    field("productid", productId);
    w.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

void DesktopStore::registerMethods(RegistryHostChannel& channel) {
    channel.add(HOST_CLASS, "initInapp", "()V", [this](const auto&) {
        _started = true;
        handOverUndelivered();
        return HostValue{};
    });
    channel.add(HOST_CLASS, "buyInapp", "(Ljava/lang/String;)V", [this](const auto& args) {
        buy(std::get<std::string>(args[0]));
        return HostValue{};
    });
}

void DesktopStore::buy(const std::string& productId) {
    // One overlay at a time: a second buy while the question is open is turned down without
    // disturbing the first.
    if (!_started || !isValidProductId(productId) || _overlay) {
        reportLater(CODE_UNAVAILABLE, "");
        return;
    }
    _overlay = HostOverlay::create("Store (simulated)", "Buy " + productId + "?",
                                   {"Buy", "Decline", "Cancel"},
                                   [this, productId](int choice) { finish(choice, productId); });
    if (!_overlay || !_overlay->show()) {
        _overlay = nullptr;
        reportLater(CODE_UNAVAILABLE, "");
    }
}

void DesktopStore::finish(int choice, const std::string& productId) {
    // cancelPending() empties _overlay before it dismisses the overlay, so a null here means
    // shutdown and nothing is reported.
    bool shutdown = !_overlay;
    _overlay = nullptr;
    if (shutdown) {
        return;
    }
    switch (choice) {
        case CHOICE_BUY: {
            std::string json = makeReceiptJson(productId);
            if (json.empty()) {
                report(CODE_UNAVAILABLE, "");
                return;
            }
            if (_context.settings.storeCrash == HostSettings::STORE_CRASH_BEFORE_REPORT) {
                // The sale is made: the store keeps it for the game's next start.
                std::ofstream(undeliveredFile(), std::ios::binary | std::ios::trunc) << json;
                // The temporary stream above closes at the end of its own statement, so the
                // receipt has left the program's buffers before the kill, which runs no
                // destructors.
                killProgram();
            }
            report(CODE_PURCHASED, json);
            break;
        }
        case CHOICE_DECLINE:
            report(CODE_FAILED, "");
            break;
        // Takes both the Cancel button and an overlay dismissed without a choice.
        default:
            report(CODE_CANCELLED, "");
            break;
    }
}

void DesktopStore::report(int code, const std::string& json) {
    const bool crash = code == CODE_PURCHASED &&
                       _context.settings.storeCrash == HostSettings::STORE_CRASH_AFTER_REPORT;
    // Works on copies and does not capture this, so a report already in the main-thread queue does
    // not need the store to exist.
    auto deliver = [code, json, crash] {
        onHostPurchaseReport(code, json);
        // The game has heard and recorded the purchase; its request is still in the queue.
        if (crash) {
            killProgram();
        }
    };
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    const float delay = _context.settings.storeReportDelay;
    // The timer is tied to this object, so cancelPending() drops a report still waiting. The first
    // two delayed reports get keys ending in 1 and 2.
    if (delay > 0.f) {
        // A key per report: a second purchase during the delay keeps its own.
        scheduler->schedule([deliver](float) { deliver(); }, this, delay, 0, delay, false,
                            REPORT_TIMER + std::to_string(++_reports));
    } else {
        scheduler->runOnMainThread(deliver);
    }
}

// Having no file is the normal case and reports nothing. The file is removed before the report is
// queued, so calling initInapp again does not restore the same sale twice; an empty file is
// removed silently.
void DesktopStore::handOverUndelivered() {
    const std::string path = undeliveredFile();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    // Passing an error code keeps a failed removal from throwing out of the game's initInapp call.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (!text.str().empty()) {
        reportLater(CODE_RESTORED, text.str());
    }
}
