/*
 * Checks that the event log writes each call as one parseable JSON object on its own line, and
 * that the URL opener accepts only http, https and mailto addresses.
 */
#include "HostEventLog.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <sstream>

#include "HostTestSupport.h"
#include "UrlOpener.h"

namespace {

TEST(HostEventLogTest, AppendsOneJsonObjectPerLine) {
    TempFolder dir;
    HostEventLog log(dir.file("events.jsonl"));
    ASSERT_TRUE(log.append("analytics", "fbEventStage", {12}));
    // The newline and quotes inside this argument must be escaped, or the entry would break into
    // two lines and fail to parse below.
    ASSERT_TRUE(log.append("share", "sharedImageAndURL",
                           {std::string("line\n\"quoted\""), std::string("https://i/x.png")}));
    std::istringstream lines(dir.read("events.jsonl"));
    std::string line;
    std::vector<std::string> methods;
    while (std::getline(lines, line)) {
        rapidjson::Document doc;
        doc.Parse(line.c_str());
        ASSERT_FALSE(doc.HasParseError()) << line;
        ASSERT_TRUE(doc.IsObject());
        EXPECT_TRUE(doc["time"].IsInt64());
        methods.push_back(doc["method"].GetString());
        // The current method is already in the list, so size 2 means the second line, the share
        // event.
        if (methods.size() == 2) {
            EXPECT_STREQ(doc["kind"].GetString(), "share");
            EXPECT_STREQ(doc["args"][0].GetString(), "line\n\"quoted\"");
        } else {
            EXPECT_EQ(doc["args"][0].GetInt(), 12);
        }
    }
    EXPECT_EQ(methods, (std::vector<std::string>{"fbEventStage", "sharedImageAndURL"}));
    // The log doesn't create missing folders; append reports the failure by returning false.
    EXPECT_FALSE(HostEventLog(dir.file("no/such/folder/x")).append("k", "m", {}));
}

TEST(UrlOpenerTest, OnlyWebAndMailAddressesAreHandedOn) {
    for (const char* ok : {"https://www.facebook.com/glimmergallery", "http://127.0.0.1:8080/x",
                           "mailto:support@x.example?body=a%20b"}) {
        EXPECT_TRUE(UrlOpener::isOpenable(ok)) << ok;
    }
    // Spaces, line breaks and an upper-case scheme are refused too. Calling open here starts
    // nothing, since it must turn down the same addresses.
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "-x https://a/",
                            "https://a/ b", "https://a/\n--help", "HTTPS://upper/"}) {
        EXPECT_FALSE(UrlOpener::isOpenable(bad)) << bad;
        EXPECT_FALSE(UrlOpener::open(bad)) << bad;
    }
}

}  // namespace
