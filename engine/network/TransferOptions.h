#pragma once

#include <string>

namespace engine {

// Settings every transfer of the engine takes: time-outs in seconds and an extra trusted CA.
struct TransferOptions {
    // Time allowed to open the connection, TLS handshake included.
    int connectTimeoutSeconds = 60;
    // Longest stretch without a single byte arriving once connected.
    int readTimeoutSeconds = 60;
    // Deadline of the whole transfer, however steadily bytes trickle in.
    int totalTimeoutSeconds = 300;
    // A PEM file trusted in addition to the system's CAs; empty for none.
    std::string extraCaFile;
};

}  // namespace engine
