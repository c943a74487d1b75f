#include <gtest/gtest.h>

#include "protocol/UrlCoding.h"
#include "protocol/WireEnvelope.h"

namespace {

using protocol::UrlCoding;

TEST(UrlCodingTest, EncodesAllButUnreservedBytesWithLowerCaseHex) {
    EXPECT_EQ(UrlCoding::encode("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(UrlCoding::encode("a+b/c=d e"), "a%2bb%2fc%3dd%20e");
    EXPECT_EQ(UrlCoding::encode("\xc3\xbc"), "%c3%bc");
    EXPECT_EQ(UrlCoding::encode(std::string("\0", 1)), "%00");
}

TEST(UrlCodingTest, DecodesEitherCaseAndRejectsBrokenEscapes) {
    EXPECT_EQ(UrlCoding::decode("%2B%2b+x", true), "++ x");
    EXPECT_EQ(UrlCoding::decode("%2B%2b+x", false), "+++x");
    for (const char* bad : {"%", "%2", "%zz", "abc%4"}) {
        EXPECT_FALSE(UrlCoding::decode(bad, true).has_value()) << bad;
    }
}

TEST(UrlCodingTest, SplitsFormBodiesInOrder) {
    const auto fields = UrlCoding::parseForm("params=a%2bb&empty=&flag&x=1+2");
    ASSERT_TRUE(fields.has_value());
    const UrlCoding::Fields expected = {
        {"params", "a+b"}, {"empty", ""}, {"flag", ""}, {"x", "1 2"}};
    EXPECT_EQ(*fields, expected);
    EXPECT_FALSE(UrlCoding::parseForm("params=%zz").has_value());
}

TEST(UrlCodingTest, RequestBodiesCarryTheCipherOfTheJson) {
    const std::string json = "{\"cmd\":\"getUserInfo\"}";
    const std::string body = protocol::WireEnvelope::requestBody("QLMVRBNZ", json);
    EXPECT_EQ(body.rfind("params=", 0), 0u);
    // Base64's "+", "/" and "=" travel escaped, in lower-case hex.
    const std::string value = body.substr(7);
    EXPECT_EQ(value.find_first_of("+/="), std::string::npos);
    for (std::size_t at = value.find('%'); at != std::string::npos; at = value.find('%', at + 1)) {
        EXPECT_EQ(value.substr(at + 1, 2).find_first_of("ABCDEF"), std::string::npos);
    }
    EXPECT_EQ(protocol::WireEnvelope::openRequestBody("QLMVRBNZ", body), json);
    EXPECT_FALSE(protocol::WireEnvelope::openRequestBody("other", body).has_value());
    EXPECT_FALSE(protocol::WireEnvelope::openRequestBody("QLMVRBNZ", "other=1").has_value());
}

}  // namespace
