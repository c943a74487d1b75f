#include <gtest/gtest.h>

#include <string>

#include "protocol/WireParams.h"

namespace {

using protocol::WireParams;

TEST(WireParamsTest, KeepsOrderAndTakesTheLastCopyOfARepeatedName) {
    const auto params = WireParams::parse(
        R"({"cmd":"getUserInfo","maxepisode":"24","sessionkey":"","version":"1","ver":"5",)"
        R"("api_version":"5","devicetype":"3","sessionkey":"new","version":"1","ver":"5",)"
        R"("api_version":"5","devicetype":"3"})");
    ASSERT_TRUE(params.has_value());
    EXPECT_EQ(params->members().size(), 12u);
    EXPECT_EQ(params->members().front().first, "cmd");
    EXPECT_EQ(params->get("sessionkey"), "new");
    EXPECT_EQ(params->count("api_version"), 2u);
    EXPECT_EQ(params->get("missing", "fallback"), "fallback");
    EXPECT_EQ(params->before("sessionkey").toJson(), R"({"cmd":"getUserInfo","maxepisode":"24"})");
}

TEST(WireParamsTest, WritesCompactJsonWithUtf8PassedThrough) {
    WireParams params;
    params.add("cmd", "postNickName");
    params.add("nickname", "Zoë \"漢\"\n");
    EXPECT_EQ(params.toJson(), "{\"cmd\":\"postNickName\",\"nickname\":\"Zoë \\\"漢\\\"\\n\"}");
    EXPECT_EQ(WireParams::parse(params.toJson())->get("nickname"), "Zoë \"漢\"\n");
}

TEST(WireParamsTest, RefusesAnythingButAFlatObjectOfStrings) {
    const std::string deep =
        "{\"cmd\":\"login\",\"userid\":" + std::string(70000, '[') + std::string(70000, ']') + "}";
    std::string wide = "{";
    for (std::size_t i = 0; i <= WireParams::kMaxMembers; ++i) {
        wide += (i > 0 ? ",\"m" : "\"m") + std::to_string(i) + "\":\"\"";
    }
    wide += "}";
    for (const std::string& bad :
         {std::string(R"({"n":12})"), std::string(R"({"b":true})"), std::string(R"({"z":null})"),
          std::string(R"({"cmd":"x","o":{"a":"1"}})"), std::string(R"({"a":["1"]})"), deep, wide,
          std::string("[]"), std::string("\"x\""), std::string("{"), std::string(""),
          std::string(200000, '[')}) {
        EXPECT_FALSE(WireParams::parse(bad).has_value()) << bad.substr(0, 40);
    }
    EXPECT_TRUE(WireParams::parse(R"({"cmd":"x","a":""})").has_value());
}

}  // namespace
