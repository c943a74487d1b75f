#pragma once

#include <memory>
#include <optional>
#include <string_view>

typedef struct evp_pkey_st EVP_PKEY;

namespace protocol {

// Checks receipt signatures against the store's Ed25519 public key (the game server's side).
class ReceiptVerifier {
  public:
    // Empty when the text is not an Ed25519 public key in PEM form.
    static std::optional<ReceiptVerifier> fromPem(std::string_view publicPem);

    // True only for a base64 signature made by the matching private key over exactly these
    // payload bytes.
    bool verify(std::string_view payload, std::string_view signatureBase64) const;

  private:
    explicit ReceiptVerifier(std::shared_ptr<EVP_PKEY> key) : _key(std::move(key)) {}

    std::shared_ptr<EVP_PKEY> _key;
};

}  // namespace protocol
