#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "protocol/ReceiptVerifier.h"
#include "server/Database.h"
#include "server/StartProgress.h"

namespace server {

// What every command may reach besides its own request; one set per pooled connection.
struct ServerServices {
    Database& db;
    std::optional<protocol::ReceiptVerifier> receiptVerifier;
    std::mt19937_64 rng;
    std::string resourceVersion;
    int sessionTtlSeconds = 1800;
    int adSeconds = 5;
    StartProgress startProgress;
    // Where players' photos may live: these https hosts and the content server's own base.
    std::vector<std::string> pictureHosts = {};
    std::string contentBaseUrl = {};
};

}  // namespace server
