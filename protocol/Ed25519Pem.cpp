/*
 * Both readers go through read(), which parses the PEM text with OpenSSL and then accepts the key
 * only if its type is Ed25519. The shared pointer returned owns the key and frees it with
 * EVP_PKEY_free.
 */
#include "protocol/Ed25519Pem.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <climits>

namespace protocol {

std::shared_ptr<EVP_PKEY> Ed25519Pem::readPrivate(std::string_view pem) {
    return read(pem, true);
}

std::shared_ptr<EVP_PKEY> Ed25519Pem::readPublic(std::string_view pem) {
    return read(pem, false);
}

std::shared_ptr<EVP_PKEY> Ed25519Pem::read(std::string_view pem, bool isPrivate) {
    if (pem.size() > INT_MAX) {
        return nullptr;
    }
    // The BIO reads the caller's bytes in place, so it is used and freed within this call.
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (bio == nullptr) {
        return nullptr;
    }
    EVP_PKEY* raw = isPrivate ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr)
                              : PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (raw == nullptr) {
        return nullptr;
    }
    // Owned before the type check, so a key of another type is freed on return.
    std::shared_ptr<EVP_PKEY> key(raw, EVP_PKEY_free);
    if (EVP_PKEY_get_base_id(raw) != EVP_PKEY_ED25519) {
        return nullptr;
    }
    return key;
}

}  // namespace protocol
