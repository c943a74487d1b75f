#include "protocol/ReceiptVerifier.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <climits>

#include "protocol/Base64.h"

namespace protocol {

std::optional<ReceiptVerifier> ReceiptVerifier::fromPem(std::string_view publicPem) {
    if (publicPem.size() > INT_MAX) {
        return std::nullopt;
    }
    BIO* bio = BIO_new_mem_buf(publicPem.data(), static_cast<int>(publicPem.size()));
    if (bio == nullptr) {
        return std::nullopt;
    }
    EVP_PKEY* raw = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (raw == nullptr) {
        return std::nullopt;
    }
    std::shared_ptr<EVP_PKEY> key(raw, EVP_PKEY_free);
    if (EVP_PKEY_get_base_id(raw) != EVP_PKEY_ED25519) {
        return std::nullopt;
    }
    return ReceiptVerifier(std::move(key));
}

bool ReceiptVerifier::verify(std::string_view payload, std::string_view signatureBase64) const {
    std::optional<std::string> signature = Base64::decode(signatureBase64);
    if (!signature || signature->size() != 64) {
        return false;
    }
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    if (ctx == nullptr) {
        return false;
    }
    const bool ok =
        EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, _key.get()) == 1 &&
        EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature->data()),
                         signature->size(), reinterpret_cast<const unsigned char*>(payload.data()),
                         payload.size()) == 1;
    EVP_MD_CTX_free(ctx);
    return ok;
}

}  // namespace protocol
