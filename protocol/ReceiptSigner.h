#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

typedef struct evp_pkey_st EVP_PKEY;

namespace protocol {

// Signs receipt payloads with the store's Ed25519 private key (the desktop host's side).
class ReceiptSigner {
  public:
    // Empty when the text is not an Ed25519 private key in PEM form.
    static std::optional<ReceiptSigner> fromPem(std::string_view privatePem);

    // Standard base64 of the 64-byte signature of the payload bytes; "" on failure.
    std::string sign(std::string_view payload) const;

  private:
    explicit ReceiptSigner(std::shared_ptr<EVP_PKEY> key) : _key(std::move(key)) {}

    std::shared_ptr<EVP_PKEY> _key;
};

}  // namespace protocol
