/*
 * Checks the host's settings and its command line. Settings begin as compiled defaults, and JSON
 * text or the settings.json of a data folder is then laid over them; a bad entry adds a warning
 * and the rest still applies. The command line parser is stricter: one malformed value makes the
 * whole parse fail with an error text.
 */
#include "HostSettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "CommandLine.h"
#include "HostTestSupport.h"

namespace {

TEST(HostSettingsTest, CompiledDefaults) {
    HostSettings s = HostSettings::compiledDefaults();
    EXPECT_EQ(s.cipherKey, "QLMVRBNZ");
    EXPECT_TRUE(s.serverUrl.empty());  // the built-in local server
    EXPECT_FALSE(s.fanPageUrl.empty());
    EXPECT_FALSE(s.storeKeyFile.empty());
}

TEST(HostSettingsTest, BaseUrlsAreHttpAndEndWithASlash) {
    struct Case {
        std::string given;
        std::string result;
    };
    // A slash is added only where it is missing, so the second case comes back unchanged. An empty
    // result means the address was refused; a scheme without a host, a space or a line break is
    // enough for that.
    for (const Case& c :
         std::vector<Case>{{"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
                           {"https://game.example/api/", "https://game.example/api/"},
                           {"ftp://x/", ""},
                           {"http://", ""},
                           {"http://a b/", ""},
                           {"http://a/\n", ""},
                           {"", ""}}) {
        EXPECT_EQ(HostSettings::normalizeBaseUrl(c.given), c.result) << c.given;
    }
}

TEST(HostSettingsTest, FileOverridesDefaultsAndBadEntriesAreKept) {
    HostSettings s = HostSettings::compiledDefaults();
    std::vector<std::string> warnings;
    // Good and bad entries are mixed on purpose: a wrong type, a refused scheme, a number out of
    // range and an unknown word must not stop the entries around them from being applied.
    s.applyJson(R"json({"server_url": "https://g.example", "content_url": 7,
                    "cipher_key": "SECRETKEYTEXT", "fan_page_url": "javascript:alert(1)",
                    "sign_in_delay": 0.25, "ad_seconds": 500, "unknown": true,
                    "store_report_delay": 3, "store_crash": "sometimes"})json",
                warnings);
    EXPECT_EQ(s.serverUrl, "https://g.example/");
    EXPECT_EQ(s.cipherKey, "SECRETKEYTEXT");
    EXPECT_EQ(s.fanPageUrl, HostSettings::compiledDefaults().fanPageUrl);
    EXPECT_FLOAT_EQ(s.signInDelay, 0.25f);
    EXPECT_EQ(s.adSeconds, 5);
    EXPECT_FLOAT_EQ(s.storeReportDelay, 3.f);
    EXPECT_EQ(s.storeCrash, "");
    // The "unknown" key adds no warning, so exactly four remain.
    EXPECT_EQ(warnings.size(), 4u);  // content_url, fan_page_url, ad_seconds, store_crash
    // Warnings may be shown or logged, so none may quote the cipher key.
    for (const std::string& w : warnings) {
        EXPECT_EQ(w.find("SECRETKEYTEXT"), std::string::npos) << w;
    }
}

TEST(HostSettingsTest, GarbageFilesChangeNothing) {
    // Covers text that doesn't parse, a root that is no object, and keys that are empty, of the
    // wrong type or hold a NUL character. Each must leave the default key in place and still give
    // a warning.
    for (const std::string& text :
         std::vector<std::string>{"", "not json", "[1,2]", "{\"cipher_key\": \"\"}",
                                  "{\"cipher_key\": \"a\\u0000b\"}", "{\"cipher_key\": 5}"}) {
        HostSettings s = HostSettings::compiledDefaults();
        std::vector<std::string> warnings;
        s.applyJson(text, warnings);
        EXPECT_EQ(s.cipherKey, "QLMVRBNZ") << text;
        EXPECT_FALSE(warnings.empty()) << text;
    }
}

TEST(HostSettingsTest, ReadsTheDataFolderFileAndWarnsWhenOthersCanReadTheKey) {
    TempFolder dir;
    HostSettings s = HostSettings::compiledDefaults();
    std::vector<std::string> warnings;
    s.applyFile(dir.path(), warnings);  // no file: nothing happens
    EXPECT_TRUE(warnings.empty());
    dir.write("settings.json", R"({"cipher_key": "OTHERKEY"})");
    ::chmod(dir.file("settings.json").c_str(), 0644);
    // Mode 0644 lets group and others read the file. The key is applied all the same, and the one
    // warning speaks of the problem without quoting the key.
    s.applyFile(dir.path(), warnings);
    EXPECT_EQ(s.cipherKey, "OTHERKEY");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].find("OTHERKEY"), std::string::npos);
    ::chmod(dir.file("settings.json").c_str(), 0600);
    // applyFile adds to the list it is given, so the earlier warning has to go before the 0600
    // case can be checked.
    warnings.clear();
    s.applyFile(dir.path(), warnings);
    EXPECT_TRUE(warnings.empty());
}

TEST(CommandLineTest, ParsesTheFlags) {
    std::string error;
    auto cl = CommandLine::parse({"--headless",
                                  "--fixed-dt",
                                  "0.016666668",
                                  "--size",
                                  "1136x640",
                                  "--script",
                                  "run.gg",
                                  "--data-dir",
                                  "/tmp/d",
                                  "--server",
                                  "http://127.0.0.1:9/",
                                  "--content",
                                  "http://c/",
                                  "--demo",
                                  "--store-delay",
                                  "2.5",
                                  "--store-crash",
                                  "after-report",
                                  "--server-clock-shift",
                                  "86400",
                                  "--no-render-thread"},
                                 error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_FLOAT_EQ(cl->fixedDeltaTime, 0.016666668f);
    EXPECT_EQ(cl->width, 1136);
    EXPECT_EQ(cl->height, 640);
    EXPECT_EQ(cl->scriptFile, "run.gg");
    EXPECT_EQ(cl->dataDir, "/tmp/d");
    EXPECT_EQ(cl->serverUrl, "http://127.0.0.1:9/");
    EXPECT_EQ(cl->contentUrl, "http://c/");
    // A flag the parser doesn't know is no error; it is collected in extra.
    EXPECT_EQ(cl->extra, std::vector<std::string>{"--demo"});
    EXPECT_FLOAT_EQ(cl->storeDelay, 2.5f);
    EXPECT_EQ(cl->storeCrash, "after-report");
    EXPECT_EQ(cl->serverClockShift, 86400);
    EXPECT_FALSE(cl->renderThread);
    // The render thread is on unless the flag turns it off, as an empty command line shows.
    EXPECT_TRUE(CommandLine::parse({}, error)->renderThread);
}

TEST(CommandLineTest, RefusesMalformedValues) {
    // Each case breaks one rule: a size needs both numbers, neither zero nor too large; a step
    // must be a positive number; a flag must have its value; a store delay may not be negative or
    // as long as 61. The "nan" case matters because float parsers commonly accept it and it makes
    // ordinary range comparisons come out false.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--size", "1136"},
                                               {"--size", "0x640"},
                                               {"--size", "99999x1"},
                                               {"--fixed-dt", "0"},
                                               {"--fixed-dt", "abc"},
                                               {"--fixed-dt", "nan"},
                                               {"--script"},
                                               {"--store-delay", "-1"},
                                               {"--store-delay", "61"},
                                               {"--store-crash", "always"},
                                               {"--server-clock-shift", "tomorrow"}}) {
        std::string error;
        EXPECT_FALSE(CommandLine::parse(args, error)) << args[0];
        // A refusal must also explain itself, since the empty result alone doesn't tell which
        // value was wrong.
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
