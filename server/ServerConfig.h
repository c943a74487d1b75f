#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/Clock.h"
#include "server/FaultPlan.h"
#include "server/StartProgress.h"

namespace server {

// Everything the game and content server start with.
struct ServerConfig {
    std::string bindAddress = "127.0.0.1";
    int port = 0;  // 0 picks a free port
    // The SQLite file, or a "postgresql://" address of a PostgreSQL database that any number
    // of instances may share; ":memory:" keeps everything in memory for the life of the
    // server.
    std::string databasePath = ":memory:";
    // Connections the instance keeps to the database (0: eight, and on a SQLite file its one
    // writer besides; one for ":memory:").
    int databaseConnections = 0;
    // Threads answering requests; a kept-alive connection holds one while it lasts.
    int servingThreads = 64;
    // The folder served to the downloader ("mobile/...", "images/posting/...", "photos/...");
    // empty serves no files.
    std::string contentDir;
    // The cipher key text; it must match the game's.
    std::string cipherKey;
    // The store's public key (PEM); without it every store purchase is refused.
    std::string storeVerifyKeyPem;
    // Both set: HTTPS with this certificate chain and key (PEM files).
    std::string tlsCertFile;
    std::string tlsKeyFile;
    // The city pack version announced at connect; empty takes the newest four-digit folder
    // under contentDir/mobile, else "0006".
    std::string resourceVersion;
    // Where share pages point for pictures; empty uses this server's own address.
    std::string publicBaseUrl;
    int sessionTtlSeconds = 1800;
    // Hosts whose https addresses players' photos may have (besides this server's own
    // content address); a photo elsewhere is not kept, so no client is sent there.
    std::vector<std::string> pictureHosts;
    // The length of a rewarded video: its reward is paid no sooner after its play.
    int adSeconds = 5;
    // Commits that grant paid or given items (purchases, rewards, gifts) always reach the disk
    // before their answer, so they survive power loss; this syncs every other commit too.
    bool fullSyncAll = false;
    // Faults to inject into answers, for tests; off by default.
    FaultPlan faults;
    // Seeds the generated opponents; 0 seeds from the system.
    std::uint64_t seed = 0;
    Clock::Source clock;
    // Seconds the clock is moved on (back when negative) from its source: tomorrow's daily
    // stamp or next week's tournament without waiting.
    std::int64_t clockShiftSeconds = 0;
    // What every new player starts with; nothing by default.
    StartProgress startProgress;
};

}  // namespace server
