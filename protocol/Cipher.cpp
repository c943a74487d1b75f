/*
 * encode() builds nonce, cipher bytes and tag in one buffer and turns it into base64; decode()
 * cuts the same layout apart and hands out the plain text only once the tag has matched. Both
 * derive the key anew on each call and wipe it before returning. Failure is reported as an empty
 * string, which is also what an empty plain text decodes to.
 */
#include "protocol/Cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <climits>
#include <memory>

#include "protocol/Base64.h"

namespace protocol {

namespace {

using Key = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

// Larger texts are refused outright; no message of the protocol comes near this.
constexpr std::size_t kMaxText = 64u * 1024u * 1024u;

// Lets the context be freed on each way out of encode() and decode().
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// Looked up once: each implicit lookup by the one-shot calls costs more than a short message's
// whole encryption.
const EVP_MD* sha256() {
    static const EVP_MD* const md = [] {
        const EVP_MD* fetched = EVP_MD_fetch(nullptr, "SHA256", nullptr);
        return fetched != nullptr ? fetched : EVP_sha256();
    }();
    return md;
}

// Same scheme as sha256(): a static local fetched on first use and kept for the life of the
// process, with the built-in cipher object as fallback.
const EVP_CIPHER* aes256Gcm() {
    static const EVP_CIPHER* const cipher = [] {
        const EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
        return fetched != nullptr ? fetched : EVP_aes_256_gcm();
    }();
    return cipher;
}

// The 32-byte digest is exactly an AES-256 key, so the key text may have any length.
Key deriveKey(std::string_view keyText) {
    Key key{};
    EVP_Digest(keyText.data(), keyText.size(), key.data(), nullptr, sha256(), nullptr);
    return key;
}

const unsigned char* bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

}  // namespace

std::string Cipher::encode(std::string_view keyText, std::string_view plainText) {
    // The limit also keeps the length within int, which the OpenSSL update call takes.
    if (plainText.size() > kMaxText) {
        return {};
    }
    Key key = deriveKey(keyText);
    // GCM adds no padding, so the cipher bytes are as long as the text: 5 bytes make 12 + 5 + 16 =
    // 33 raw bytes, or 44 base64 characters.
    std::string raw(kNonceSize + plainText.size() + kTagSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(raw.data());
    bool ok = RAND_bytes(out, static_cast<int>(kNonceSize)) == 1;
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    int finalLen = 0;
    // The order matters: the cipher is chosen first, the nonce length set next, and only then are
    // key and nonce loaded. The tag exists only after the final call. A failed random draw stops
    // the chain before anything is encrypted under a nonce that was not drawn.
    ok = ok && ctx != nullptr &&
         EVP_EncryptInit_ex(ctx.get(), aes256Gcm(), nullptr, nullptr, nullptr) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize),
                             nullptr) == 1 &&
         EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), out) == 1 &&
         EVP_EncryptUpdate(ctx.get(), out + kNonceSize, &len, bytes(plainText),
                           static_cast<int>(plainText.size())) == 1 &&
         EVP_EncryptFinal_ex(ctx.get(), out + kNonceSize + len, &finalLen) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                             out + kNonceSize + plainText.size()) == 1;
    // Must come before the check of ok, so that the key is wiped on failure too.
    OPENSSL_cleanse(key.data(), key.size());
    if (!ok) {
        return {};
    }
    return Base64::encode(raw);
}

std::string Cipher::decode(std::string_view keyText, std::string_view cipherText) {
    // Checked before the base64 step allocates anything, and low enough for the int cast of the
    // size below.
    if (cipherText.size() > kMaxText / 3 * 4 + 4) {
        return {};
    }
    std::optional<std::string> raw = Base64::decode(cipherText);
    // Keeps the subtraction below from wrapping. Exactly 28 bytes is allowed and means an empty
    // plain text.
    if (!raw || raw->size() < kNonceSize + kTagSize) {
        return {};
    }
    const std::size_t cipherSize = raw->size() - kNonceSize - kTagSize;
    auto* in = reinterpret_cast<unsigned char*>(raw->data());
    std::string plain(cipherSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    Key key = deriveKey(keyText);
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    int finalLen = 0;
    // The update call writes plain text before anything is authenticated. The expected tag must be
    // set before the final call, which succeeds only if it matches.
    const bool ok = ctx != nullptr &&
                    EVP_DecryptInit_ex(ctx.get(), aes256Gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN,
                                        static_cast<int>(kNonceSize), nullptr) == 1 &&
                    EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), in) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), out, &len, in + kNonceSize,
                                      static_cast<int>(cipherSize)) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize),
                                        in + kNonceSize + cipherSize) == 1 &&
                    EVP_DecryptFinal_ex(ctx.get(), out + len, &finalLen) == 1;
    OPENSSL_cleanse(key.data(), key.size());
    if (!ok) {
        // These bytes failed authentication, so they are wiped and never reach the caller.
        OPENSSL_cleanse(plain.data(), plain.size());
        return {};
    }
    return plain;
}

}  // namespace protocol
