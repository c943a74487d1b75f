#pragma once

#include <memory>
#include <string_view>

typedef struct evp_pkey_st EVP_PKEY;

namespace protocol {

// Reads the store's Ed25519 keys from PEM text.
class Ed25519Pem {
  public:
    // Null when the text is not an Ed25519 key of that kind.
    static std::shared_ptr<EVP_PKEY> readPrivate(std::string_view pem);
    static std::shared_ptr<EVP_PKEY> readPublic(std::string_view pem);

  private:
    static std::shared_ptr<EVP_PKEY> read(std::string_view pem, bool isPrivate);
};

}  // namespace protocol
