/*
 * The counterpart of ReceiptSigner: it undoes the base64 and checks the signature over the payload
 * bytes as given. Malformed text, a wrong length, an OpenSSL error and a mismatch all give false.
 */
#include "protocol/ReceiptVerifier.h"

#include <openssl/evp.h>

#include "protocol/Base64.h"
#include "protocol/Ed25519Pem.h"

namespace protocol {

std::optional<ReceiptVerifier> ReceiptVerifier::fromPem(std::string_view publicPem) {
    std::shared_ptr<EVP_PKEY> key = Ed25519Pem::readPublic(publicPem);
    if (!key) {
        return std::nullopt;
    }
    return ReceiptVerifier(std::move(key));
}

bool ReceiptVerifier::verify(std::string_view payload, std::string_view signatureBase64) const {
    std::optional<std::string> signature = Base64::decode(signatureBase64);
    // An Ed25519 signature is always 64 bytes, so an empty text stops here.
    if (!signature || signature->size() != 64) {
        return false;
    }
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    if (ctx == nullptr) {
        return false;
    }
    // Compared with 1 because OpenSSL reports errors as negative values, which would count as true
    // in a plain test.
    const bool ok =
        EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, _key.get()) == 1 &&
        EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature->data()),
                         signature->size(), reinterpret_cast<const unsigned char*>(payload.data()),
                         payload.size()) == 1;
    EVP_MD_CTX_free(ctx);
    return ok;
}

}  // namespace protocol
