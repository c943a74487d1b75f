#pragma once

#include <string>

// Holds the request cipher key; the cipher itself is the host's.
class EncryptUtil {
  public:
    static void setKey(const std::string& key);
    // The host's "encode" of text under the key; "" when the host cannot.
    static std::string encrypt(const std::string& text);
    // The host's "decode"; "" for text that does not decipher under the key.
    static std::string decrypt(const std::string& text);

    static std::string m_Key;
};
