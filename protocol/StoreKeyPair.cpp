/*
 * generate() makes a new Ed25519 key and writes both halves as PEM text through memory BIOs,
 * returning a pair only if both were written. readPemFile() loads such text back without checking
 * that it is PEM; that is left to whoever parses it.
 */
#include "protocol/StoreKeyPair.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace protocol {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};

// The data pointer belongs to the BIO, so the text is copied out before the BIO is freed.
std::string bioText(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace

std::optional<StoreKeyPair> StoreKeyPair::generate() {
    std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!key) {
        return std::nullopt;
    }
    std::unique_ptr<BIO, BioFree> priv(BIO_new(BIO_s_mem()));
    std::unique_ptr<BIO, BioFree> pub(BIO_new(BIO_s_mem()));
    // With no cipher or passphrase given, the private key is written as unencrypted PEM.
    if (!priv || !pub ||
        PEM_write_bio_PrivateKey(priv.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) !=
            1 ||
        PEM_write_bio_PUBKEY(pub.get(), key.get()) != 1) {
        return std::nullopt;
    }
    StoreKeyPair pair;
    pair.privatePem = bioText(priv.get());
    pair.publicPem = bioText(pub.get());
    return pair;
}

std::optional<std::string> StoreKeyPair::readPemFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The bytes are taken unchanged, and an empty file gives an empty string, not an empty
    // optional.
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) {
        return std::nullopt;
    }
    return text.str();
}

}  // namespace protocol
