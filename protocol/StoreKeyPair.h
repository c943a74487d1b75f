#pragma once

#include <optional>
#include <string>

namespace protocol {

// An Ed25519 key pair for store receipts, as PEM texts (PKCS#8 private key, SubjectPublicKeyInfo
// public key). The development pair is generated at build time into the build folder; nothing
// of it is compiled into a program.
struct StoreKeyPair {
    std::string privatePem;
    std::string publicPem;

    static std::optional<StoreKeyPair> generate();
    // The whole content of a key file; empty when it cannot be read.
    static std::optional<std::string> readPemFile(const std::string& path);
};

}  // namespace protocol
