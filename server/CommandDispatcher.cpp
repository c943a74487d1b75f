#include "server/CommandDispatcher.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <vector>

#include "protocol/ReceiptVerifier.h"
#include "server/GameRules.h"
#include "server/GiftCommands.h"
#include "server/GroupCommit.h"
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
        "payment/postBuyProduct", "postAdReward",   "postAdminGift",     "postWelcomebackGift",
        "postDailyStamp",         "postItemUnlock", "postLandmarkReward"};
    return std::find(std::begin(kGrants), std::end(kGrants), command) != std::end(kGrants);
}

// Commands that change nothing but, at most, what they find stale (lives refilled, a clock
// started): they read beside the writer and keep no resend record, since running one again
// answers the same.
bool onlyReads(const std::string& command) {
    static const char* const kReads[] = {
        "getUserInfo",   "getUserInfoAll", "getUserEpisode",    "weekly/getLeaderBoard",
        "getDailyStamp", "getAdminGift",   "getWelcomebackGift"};
    return std::find(std::begin(kReads), std::end(kReads), command) != std::end(kReads);
}

// A conflict with another connection is run again from the start, a few times.
constexpr int kAttempts = GroupCommit::kAttempts;

// Accounts are opened and claimed under this advisory lock, so that two instances never
// open one device's player twice.
constexpr std::int64_t kAccountLock = 0x6767'0002;

// How many connections an instance keeps: enough for the serving threads' reads to run side
// by side. A private in-memory database exists only on its one connection.
std::size_t poolSize(const ServerConfig& config) {
    if (config.databasePath == ":memory:" || config.databasePath.empty()) {
        return 1;
    }
    if (config.databaseConnections > 0) {
        return static_cast<std::size_t>(config.databaseConnections);
    }
    // On a SQLite file the writer comes on top of eight readers, so that eight clients' reads
    // never wait for a connection.
    return Database::isPostgresAddress(config.databasePath) ? 8 : 9;
}

}  // namespace

// Hands out one idle worker and takes it back, the most recently used first so that a
// lone client keeps meeting the same connection and its warm statements.
class CommandDispatcher::Lease {
  public:
    explicit Lease(CommandDispatcher& d) : _d(d) {
        std::unique_lock<std::mutex> lock(_d._poolMutex);
        _d._poolFree.wait(lock, [this] { return !_d._idle.empty(); });
        _worker = _d._idle.back();
        _d._idle.pop_back();
    }
    ~Lease() {
        {
            std::lock_guard<std::mutex> lock(_d._poolMutex);
            _d._idle.push_back(_worker);
        }
        _d._poolFree.notify_one();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Worker& operator*() const { return *_worker; }
    Worker* operator->() const { return _worker; }

  private:
    CommandDispatcher& _d;
    Worker* _worker = nullptr;
};

CommandDispatcher::CommandDispatcher(const ServerConfig& config)
    : _clock(config.clock, config.clockShiftSeconds) {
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
    const std::uint64_t seed = config.seed != 0 ? config.seed : std::random_device{}();
    const std::size_t size = poolSize(config);
    for (std::size_t i = 0; i < size; ++i) {
        auto worker = std::make_unique<Worker>();
        worker->db = std::make_unique<Database>(config.databasePath, config.fullSyncAll);
        if (i == 0) {
            Migrations::migrate(*worker->db);
        }
        // Each connection draws its own opponents; the first from the seed itself.
        std::mt19937_64 rng(seed + i);
        worker->services.reset(new ServerServices{*worker->db, verifier, rng, version,
                                                  config.sessionTtlSeconds, config.adSeconds,
                                                  config.startProgress});
        worker->services->pictureHosts = config.pictureHosts;
        _workers.push_back(std::move(worker));
    }
    // On a SQLite file the first connection is the one writer: writes take turns anyway, and
    // a connection whose cache no other writer empties finds its pages warm.
    const bool oneWriter = size > 1 && _workers.front()->db->engine() == Database::Engine::Sqlite;
    if (oneWriter) {
        _writer = _workers.front().get();
        _writes = std::make_unique<GroupCommit>(*_writer->db);
    }
    for (auto it = _workers.rbegin(); it != _workers.rend(); ++it) {
        if (it->get() != _writer) {
            _idle.push_back(it->get());
        }
    }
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
    bool readOnly = onlyReads(command);
    // A commit that must survive power loss waits for the disk once the next writer is in,
    // so that the commits waiting together share one sync. Should the sync fail, the client's
    // resend gets the recorded answer.
    const bool grants = grantsItems(command);
    for (int attempt = 1; readOnly || _writer == nullptr; ++attempt) {
        try {
            Lease worker(*this);
            const std::int64_t changes = worker->db->changesSoFar();
            Transaction tx(*worker->db,
                           readOnly ? Connection::Begin::Read : Connection::Begin::Write);
            std::string answer = apply(*worker->services, *entry, params, readOnly);
            tx.commit();
            if (GroupCommit::mustSync(*worker->db, grants, changes)) {
                worker->db->makeDurable();
            }
            return answer;
        } catch (const DatabaseError& e) {
            if (!e.conflict() || attempt >= kAttempts) {
                return statusOnly(CommandContext::kServerError);
            }
            // A read that had to write after all and met a writer runs again as a write.
            readOnly = false;
        } catch (const std::exception&) {
            // The transaction has rolled back; the client counts this as a failure and retries.
            return statusOnly(CommandContext::kServerError);
        }
    }
    try {
        // The group runs a command that meets a conflict again itself.
        return _writes->run(
            [&](Database&) { return apply(*_writer->services, *entry, params, false); }, grants);
    } catch (const std::exception&) {
        return statusOnly(CommandContext::kServerError);
    }
}

std::string CommandDispatcher::apply(ServerServices& services, const CommandTable::Entry& entry,
                                     const protocol::WireParams& params, bool readOnly) {
    Database& db = services.db;
    const std::int64_t now = _clock.now();
    CommandContext ctx{services, params, now, std::nullopt, Answer()};
    std::optional<Player> loaded;
    std::string requestId;
    if (entry.session == CommandTable::Session::None) {
        db.lockExclusive(kAccountLock);
    } else {
        const std::optional<std::int64_t> playerId =
            SessionStore::use(db, params.get("sessionkey"), now, services.sessionTtlSeconds);
        if (playerId) {
            ctx.player = PlayerStore::load(db, *playerId, now, true);
        }
        if (!ctx.player) {
            return statusOnly(CommandContext::kSessionExpired);
        }
        loaded = ctx.player;
        // A client without request ids gets every request applied; the commands that grant
        // something carry their own one-time ids (play, ad, payment, gift).
        requestId = readOnly ? std::string() : params.get("requestid");
        if (!RequestRecords::usableId(requestId)) {
            requestId.clear();
        } else if (std::optional<std::string> answer =
                       RequestRecords::answerFor(db, *playerId, requestId)) {
            return *answer;
        }
    }
    entry.handler(ctx);
    if (!ctx.answer.has("packet_status")) {
        ctx.status(CommandContext::kOk);
    }
    const std::string json = ctx.answer.toJson();
    if (ctx.player) {
        // The last-seen clock only feeds the welcome-back gift, which counts in days.
        if (now - ctx.player->lastSeen >= GameRules::kLastSeenStepSeconds) {
            ctx.player->lastSeen = now;
        }
        if (ctx.player != loaded) {
            PlayerStore::save(db, *ctx.player);
        }
        if (!requestId.empty()) {
            RequestRecords::keep(db, ctx.player->id, requestId, json, now);
            std::int64_t due = _forgetAt.load();
            if (now >= due &&
                _forgetAt.compare_exchange_strong(due, now + RequestRecords::kForgetEverySeconds)) {
                RequestRecords::forgetOld(db, now);
            }
        }
    }
    return json;
}

void CommandDispatcher::setContentBaseUrl(const std::string& url) {
    const std::string base = url.empty() || url.back() == '/' ? url : url + "/";
    std::lock_guard<std::mutex> lock(_poolMutex);
    for (auto& worker : _workers) {
        worker->services->contentBaseUrl = base;
    }
}

void CommandDispatcher::endSession(const std::string& sessionKey) {
    try {
        if (_writes) {
            _writes->run(
                [&](Database& db) {
                    SessionStore::close(db, sessionKey);
                    return std::string();
                },
                false);
            return;
        }
        Lease worker(*this);
        Transaction tx(*worker->db);
        SessionStore::close(*worker->db, sessionKey);
        tx.commit();
    } catch (const std::exception&) {
        // Nothing to end; the next command finds the key unknown either way.
    }
}

int CommandDispatcher::addAdminGift(const GiftStore::AdminGift& gift) {
    Lease worker(*this);
    Database& db = *worker->db;
    Transaction tx(db);
    std::vector<std::int64_t> players;
    if (gift.playerId != 0) {
        players.push_back(gift.playerId);
    } else {
        Statement all(db, "SELECT id FROM players ORDER BY id");
        while (all.step()) {
            players.push_back(all.int64At(0));
        }
    }
    int made = 0;
    for (std::int64_t id : players) {
        Statement exists(db, "SELECT 1 FROM players WHERE id = ?");
        exists.bind(1, id);
        if (!exists.step()) {
            continue;
        }
        GiftStore::AdminGift one = gift;
        one.playerId = id;
        GiftStore::addAdminGift(db, one, _clock.now());
        ++made;
    }
    tx.commit();
    db.makeDurable();
    return made;
}

}  // namespace server
