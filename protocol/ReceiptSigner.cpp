/*
 * fromPem() is the only way to get a signer, so sign() can count on having an Ed25519 key. Each
 * call of sign() uses its own context and returns the signature as base64 text.
 */
#include "protocol/ReceiptSigner.h"

#include <openssl/evp.h>

#include "protocol/Base64.h"
#include "protocol/Ed25519Pem.h"

namespace protocol {

std::optional<ReceiptSigner> ReceiptSigner::fromPem(std::string_view privatePem) {
    std::shared_ptr<EVP_PKEY> key = Ed25519Pem::readPrivate(privatePem);
    if (!key) {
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
    // The digest is null because Ed25519 does its own hashing; it also needs the whole payload in
    // one call. Here size goes in as the buffer's room and comes out as the length written.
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
