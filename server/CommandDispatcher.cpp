#include "server/CommandDispatcher.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <vector>

#include "protocol/ReceiptVerifier.h"
#include "server/GiftCommands.h"
#include "server/Migrations.h"
#include "server/PlayerStore.h"
#include "server/RequestRecords.h"
#include "server/SessionCommands.h"
#include "server/SessionStore.h"
#include "server/ShopCommands.h"
#include "server/StageCommands.h"
#include "server/Statement.h"
#include "server/Transaction.h"
#include "server/TravelCommands.h"

namespace server {

namespace {

std::string statusOnly(int status) {
    Answer answer;
    answer.set("packet_status", status);
    return answer.toJson();
}

// The newest four-digit version folder the content folder holds.
std::string newestPackVersion(const std::string& contentDir) {
    std::string best;
    std::error_code ec;
    const std::filesystem::path mobile = std::filesystem::path(contentDir) / "mobile";
    if (contentDir.empty() || !std::filesystem::is_directory(mobile, ec)) {
        return best;
    }
    for (const auto& entry : std::filesystem::directory_iterator(mobile, ec)) {
        const std::string name = entry.path().filename().string();
        const bool fourDigits =
            name.size() == 4 && name.find_first_not_of("0123456789") == std::string::npos;
        if (fourDigits && entry.is_directory(ec) && name > best) {
            best = name;
        }
    }
    return best;
}

// Commands whose commit grants something bought or given: lost on power loss, a purchase
// would be paid and missing.
bool grantsItems(const std::string& command) {
    static const char* const kGrants[] = {
        "payment/postBuyProduct", "postAdReward",   "postAdminGift",   "postWelcomebackGift",
        "postDailyStamp",         "postItemUnlock", "postLandmarkReward"};
    return std::find(std::begin(kGrants), std::end(kGrants), command) != std::end(kGrants);
}

// Syncs one commit fully, and lets the connection go back to its usual setting after it.
class DurableCommit {
  public:
    DurableCommit(Database& db, bool wanted) : _db(db), _raised(wanted && !db.fullSync()) {
        if (_raised) {
            _db.setFullSync(true);
        }
    }
    ~DurableCommit() {
        if (_raised) {
            try {
                _db.setFullSync(false);
            } catch (const std::exception&) {
                // The next raised commit sets it again; a normal one may then sync too.
            }
        }
    }
    DurableCommit(const DurableCommit&) = delete;
    DurableCommit& operator=(const DurableCommit&) = delete;

  private:
    Database& _db;
    bool _raised;
};

}  // namespace

CommandDispatcher::CommandDispatcher(const ServerConfig& config)
    : _clock(config.clock, config.clockShiftSeconds) {
    _db = std::make_unique<Database>(config.databasePath, config.fullSyncAll);
    Migrations::migrate(*_db);
    std::mt19937_64 rng(config.seed != 0 ? config.seed : std::random_device{}());
    std::optional<protocol::ReceiptVerifier> verifier;
    if (!config.storeVerifyKeyPem.empty()) {
        verifier = protocol::ReceiptVerifier::fromPem(config.storeVerifyKeyPem);
    }
    std::string version = config.resourceVersion;
    if (version.empty()) {
        version = newestPackVersion(config.contentDir);
    }
    if (version.empty()) {
        version = "0006";
    }
    _services.reset(new ServerServices{*_db, std::move(verifier), rng, version,
                                       config.sessionTtlSeconds, config.adSeconds,
                                       config.startProgress});
    _services->pictureHosts = config.pictureHosts;
    SessionCommands::registerIn(_table);
    StageCommands::registerIn(_table);
    TravelCommands::registerIn(_table);
    ShopCommands::registerIn(_table);
    GiftCommands::registerIn(_table);
}

CommandDispatcher::~CommandDispatcher() = default;

std::string CommandDispatcher::execute(const protocol::WireParams& params) {
    const std::string command = params.get("cmd");
    const CommandTable::Entry* entry = _table.find(command);
    if (entry == nullptr) {
        return statusOnly(CommandContext::kBadRequest);
    }
    std::lock_guard<std::mutex> lock(_mutex);
    try {
        return run(*entry, params, _clock.now());
    } catch (const std::exception&) {
        // The transaction has rolled back; the client counts this as a failure and retries.
        return statusOnly(CommandContext::kServerError);
    }
}

std::string CommandDispatcher::run(const CommandTable::Entry& entry,
                                   const protocol::WireParams& params, std::int64_t now) {
    Database& db = *_db;
    const DurableCommit durable(db, grantsItems(params.get("cmd")));
    Transaction tx(db);
    CommandContext ctx{*_services, params, now, std::nullopt, Answer()};
    std::string requestId;
    if (entry.session != CommandTable::Session::None) {
        const std::optional<std::int64_t> playerId =
            SessionStore::use(db, params.get("sessionkey"), now, _services->sessionTtlSeconds);
        if (playerId) {
            ctx.player = PlayerStore::load(db, *playerId, now);
        }
        if (!ctx.player) {
            tx.commit();
            return statusOnly(CommandContext::kSessionExpired);
        }
        // A client without request ids gets every request applied; the commands that grant
        // something carry their own one-time ids (play, ad, payment, gift).
        requestId = params.get("requestid");
        if (!RequestRecords::usableId(requestId)) {
            requestId.clear();
        } else if (std::optional<std::string> answer =
                       RequestRecords::answerFor(db, *playerId, requestId)) {
            tx.commit();
            return *answer;
        }
    }
    entry.handler(ctx);
    if (!ctx.answer.has("packet_status")) {
        ctx.status(CommandContext::kOk);
    }
    const std::string json = ctx.answer.toJson();
    if (ctx.player) {
        ctx.player->lastSeen = now;
        PlayerStore::save(db, *ctx.player);
        if (!requestId.empty()) {
            RequestRecords::keep(db, ctx.player->id, requestId, json, now);
        }
    }
    tx.commit();
    return json;
}

void CommandDispatcher::setContentBaseUrl(const std::string& url) {
    std::lock_guard<std::mutex> lock(_mutex);
    _services->contentBaseUrl = url.empty() || url.back() == '/' ? url : url + "/";
}

void CommandDispatcher::endSession(const std::string& sessionKey) {
    std::lock_guard<std::mutex> lock(_mutex);
    try {
        SessionStore::close(*_db, sessionKey);
    } catch (const std::exception&) {
        // Nothing to end; the next command finds the key unknown either way.
    }
}

int CommandDispatcher::addAdminGift(const GiftStore::AdminGift& gift) {
    std::lock_guard<std::mutex> lock(_mutex);
    Transaction tx(*_db);
    std::vector<std::int64_t> players;
    if (gift.playerId != 0) {
        players.push_back(gift.playerId);
    } else {
        Statement all(*_db, "SELECT id FROM players ORDER BY id");
        while (all.step()) {
            players.push_back(all.int64At(0));
        }
    }
    int made = 0;
    for (std::int64_t id : players) {
        Statement exists(*_db, "SELECT 1 FROM players WHERE id = ?");
        exists.bind(1, id);
        if (!exists.step()) {
            continue;
        }
        GiftStore::AdminGift one = gift;
        one.playerId = id;
        GiftStore::addAdminGift(*_db, one, _clock.now());
        ++made;
    }
    tx.commit();
    return made;
}

}  // namespace server
