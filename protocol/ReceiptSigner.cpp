#include "protocol/ReceiptSigner.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <climits>

#include "protocol/Base64.h"

namespace protocol {

std::optional<ReceiptSigner> ReceiptSigner::fromPem(std::string_view privatePem) {
    if (privatePem.size() > INT_MAX) {
        return std::nullopt;
    }
    BIO* bio = BIO_new_mem_buf(privatePem.data(), static_cast<int>(privatePem.size()));
    if (bio == nullptr) {
        return std::nullopt;
    }
    EVP_PKEY* raw = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (raw == nullptr) {
        return std::nullopt;
    }
    std::shared_ptr<EVP_PKEY> key(raw, EVP_PKEY_free);
    if (EVP_PKEY_get_base_id(raw) != EVP_PKEY_ED25519) {
        return std::nullopt;
    }
    return ReceiptSigner(std::move(key));
}

std::string ReceiptSigner::sign(std::string_view payload) const {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    if (ctx == nullptr) {
        return {};
    }
    std::string signature(64, '\0');
    std::size_t size = signature.size();
    const bool ok =
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, _key.get()) == 1 &&
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(payload.data()), payload.size()) == 1;
    EVP_MD_CTX_free(ctx);
    if (!ok) {
        return {};
    }
    signature.resize(size);
    return Base64::encode(signature);
}

}  // namespace protocol
