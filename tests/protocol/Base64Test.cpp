/*
 * Checks Base64 in both directions on known pairs and raw bytes, then the strictness of decode.
 */
#include <gtest/gtest.h>

#include "protocol/Base64.h"

namespace {

using protocol::Base64;

TEST(Base64Test, EncodesTheStandardVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, coded] : vectors) {
        EXPECT_EQ(Base64::encode(plain), coded);
        EXPECT_EQ(Base64::decode(coded), plain);
    }
    // The explicit length keeps the zero byte, where a plain literal would end.
    const std::string bytes("\xff\xfe\x00\x80", 4);
    EXPECT_EQ(Base64::decode(Base64::encode(bytes)), bytes);
    EXPECT_EQ(Base64::encode("\xfb\xff"), "+/8=");
}

TEST(Base64Test, RejectsAnythingButCanonicalText) {
    // "Zh==" and "Zm9=" have nonzero leftover bits; "Zm-_" uses the URL alphabet.
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v\n", "Zm 9v",
                            "Zg==Zg==", "Zh==", "Zm9=", "Zm-_", "====", "Zg=a"}) {
        EXPECT_FALSE(Base64::decode(bad).has_value()) << bad;
    }
}

}  // namespace
