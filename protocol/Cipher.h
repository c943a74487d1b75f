#pragma once

#include <string>
#include <string_view>

namespace protocol {

// The string cipher of the game protocol: AES-256-GCM keyed with the SHA-256 of the key text.
// A cipher text is standard base64 of a fresh random 12-byte nonce, the cipher bytes and the
// 16-byte tag. The key text is only ever used to derive the key; it is never logged or kept.
class Cipher {
  public:
    static constexpr std::size_t kNonceSize = 12;
    static constexpr std::size_t kTagSize = 16;

    // Empty only when the system's random source or cipher fails.
    static std::string encode(std::string_view keyText, std::string_view plainText);
    // "" for text that is not valid base64, too short, or fails authentication.
    static std::string decode(std::string_view keyText, std::string_view cipherText);
};

}  // namespace protocol
