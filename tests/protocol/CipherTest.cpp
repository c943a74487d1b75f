/*
 * Checks that Cipher::decode gives back what Cipher::encode made under the same key, that two
 * encodings of one text differ, and that damaged input is refused. Several tests undo the outer
 * base64 to look at or alter the raw bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "protocol/Base64.h"
#include "protocol/Cipher.h"

namespace {

using protocol::Base64;
using protocol::Cipher;

constexpr const char* kKey = "QLMVRBNZ";

TEST(CipherTest, RoundTripsTextsOfEverySize) {
    for (const std::string& text :
         {std::string("{}"), std::string("{\"cmd\":\"login\",\"userid\":\"ü→漢\"}"),
          std::string(1, '\0'), std::string(100000, 'x')}) {
        const std::string cipher = Cipher::encode(kKey, text);
        EXPECT_EQ(Cipher::decode(kKey, cipher), text);
        // nonce + cipher bytes + tag, in padded standard base64
        const auto raw = Base64::decode(cipher);
        ASSERT_TRUE(raw.has_value());
        EXPECT_EQ(raw->size(), Cipher::kNonceSize + text.size() + Cipher::kTagSize);
    }
}

TEST(CipherTest, UsesAFreshNonceEachTime) {
    const std::string a = Cipher::encode(kKey, "same text");
    const std::string b = Cipher::encode(kKey, "same text");
    EXPECT_NE(a, b);
    // Compares the leading 12 bytes, taken from the nonce at the front, since differing texts
    // alone wouldn't show which part changed.
    EXPECT_NE(Base64::decode(a)->substr(0, 12), Base64::decode(b)->substr(0, 12));
}

TEST(CipherTest, RefusesTamperingAWrongKeyAndGarbage) {
    const std::string cipher = Cipher::encode(kKey, "{\"packet_status\":0}");
    std::string raw = *Base64::decode(cipher);
    // Flips one bit and encodes again, so the base64 stays valid and the refusal has to come from
    // the cipher.
    const auto flipped = [&](std::size_t at) {
        std::string copy = raw;
        copy[at] = static_cast<char>(copy[at] ^ 1);
        return Base64::encode(copy);
    };
    const struct {
        const char* what;
        std::string text;
        std::string key;
    } cases[] = {
        {"nonce flipped", flipped(0), kKey},
        {"cipher byte flipped", flipped(Cipher::kNonceSize + 2), kKey},
        {"tag flipped", flipped(raw.size() - 1), kKey},
        {"truncated", Base64::encode(raw.substr(0, raw.size() - 1)), kKey},
        {"too short", Base64::encode(raw.substr(0, 27)), kKey},
        {"wrong key", cipher, "QLMVRBNY"},
        {"not base64", "%%%not base64%%%", kKey},
        {"missing padding", cipher.substr(0, cipher.size() - 1), kKey},
        {"empty", "", kKey},
    };
    // Refusal is reported as an empty string, whatever the cause.
    for (const auto& c : cases) {
        EXPECT_EQ(Cipher::decode(c.key, c.text), "") << c.what;
    }
}

}  // namespace
