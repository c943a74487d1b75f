/*
 * Drives the bridge between the game and its host platform without a real device. The fixture
 * installs an in-process channel, tests register handlers on it by method name and descriptor, and
 * the bridge's free functions are expected to find them, pass arguments and turn the answers into
 * plain C++ values. Traffic the other way is simulated by calling the onHost functions directly,
 * which forward to callback slots filled by the init calls. The channel and the slots are
 * process-wide state, so the fixture sets up or clears them around its tests.
 */
#include "bridge/HostBridge.h"

#include <gtest/gtest.h>

#include "bridge/EncryptUtil.h"
#include "bridge/RegistryHostChannel.h"

namespace {

// Each test gets its own in-process host and empty report slots.
class HostBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host = std::make_shared<RegistryHostChannel>();
        setHostChannel(host);
    }
    void TearDown() override {
        // Handlers capture the fixture and callbacks capture locals of the test body, so both must
        // be unhooked here; a later call or report would otherwise run on destroyed objects.
        setHostChannel(nullptr);
        m_CurrentCallback = nullptr;
        m_SignInCallback = nullptr;
        m_FacebookCallback = nullptr;
        m_InappCallback = nullptr;
    }
    void answer(const char* name, const char* sig, RegistryHostChannel::Handler h) {
        // Registration fails for a descriptor that does not parse. The assertion then ends just
        // this helper, not the calling test, which goes on with the handler absent.
        ASSERT_TRUE(host->add(HOST_CLASS, name, sig, std::move(h)));
    }

    std::shared_ptr<RegistryHostChannel> host;
    std::vector<std::string> calls;
};

TEST_F(HostBridgeTest, MissingMethodsGiveNeutralResults) {
    // No method registered at all.
    EXPECT_EQ(getStore(), "");
    EXPECT_EQ(getAppVersion(), "");
    EXPECT_FALSE(checkInternetConnected());
    EXPECT_FALSE(gpsIsSignedIn());
    EXPECT_EQ(getLoginTypeCall(), 0);
    EXPECT_EQ(EncryptUtil::encrypt("x"), "");
    openURL("https://example.com/");  // a command simply does nothing
    // A method of the right name but another descriptor is not the one asked for.
    answer("getStore", "()Z", [](const auto&) { return HostValue{true}; });
    EXPECT_EQ(getStore(), "");
    // With no host at all, the same.
    setHostChannel(nullptr);
    EXPECT_EQ(getUniqueIdentifier(), "");
    EXPECT_FALSE(isAvailableAds("rewarded_video"));
}

TEST_F(HostBridgeTest, CallsReachTheHostWithTheirArguments) {
    answer("getStore", "()Ljava/lang/String;", [](const auto&) { return HostValue{"amazon"}; });
    // isAvailableAds forwards its placement name as the single argument; answering with a
    // comparison shows that the name arrives unchanged.
    answer("isReadyAds", "(Ljava/lang/String;)Z", [](const auto& args) {
        return HostValue{std::get<std::string>(args[0]) == "rewarded_video"};
    });
    answer("facebookCheckLogin", "()Z", [](const auto&) { return HostValue{true}; });
    answer("setCrashlyics", "(Ljava/lang/String;I)V", [this](const auto& args) {
        calls.push_back(std::get<std::string>(args[0]) + "|" +
                        std::to_string(std::get<int>(args[1])));
        return HostValue{};
    });
    // loginCall(2) ends up here, and the 0 in the recorded text shows that its number is not
    // handed on to the host.
    answer("facebookLogin", "()V", [this](const auto& args) {
        calls.push_back("login with " + std::to_string(args.size()) + " args");
        return HostValue{};
    });
    answer(
        "sharedImageAndURL", "(Ljava/lang/String;Ljava/lang/String;)V", [this](const auto& args) {
            calls.push_back(std::get<std::string>(args[0]) + "+" + std::get<std::string>(args[1]));
            return HostValue{};
        });
    EXPECT_EQ(getStore(), "amazon");
    EXPECT_TRUE(isAvailableAds("rewarded_video"));
    EXPECT_FALSE(isAvailableAds("stage_interstitial"));
    EXPECT_EQ(getLoginTypeCall(), 1);
    setCrashlyics("u7", 41);
    loginCall(2);
    sharedImageAndURL("msg", "https://img/p.png");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"u7|41", "login with 0 args", "msg+https://img/p.png"}));
}

TEST_F(HostBridgeTest, HostAnswersOfTheWrongKindAreNeutral) {
    // No conversion between kinds takes place: the int 5 does not become the text 5, and a
    // non-empty string does not count as true.
    answer("getAppVersion", "()Ljava/lang/String;", [](const auto&) { return HostValue{5}; });
    answer("isSignedIn", "()Z", [](const auto&) { return HostValue{"yes"}; });
    EXPECT_EQ(getAppVersion(), "");
    EXPECT_FALSE(gpsIsSignedIn());
}

TEST_F(HostBridgeTest, EncryptUtilPassesKeyThenText) {
    const char* sig = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
    // Both arguments are strings, so a swap would still match the descriptor; the wrapped output
    // makes their order visible.
    answer("encode", sig, [](const auto& args) {
        return HostValue{"E(" + std::get<std::string>(args[0]) + "," +
                         std::get<std::string>(args[1]) + ")"};
    });
    answer("decode", sig, [](const auto& args) {
        return HostValue{"D(" + std::get<std::string>(args[0]) + "," +
                         std::get<std::string>(args[1]) + ")"};
    });
    EncryptUtil::setKey("QLMVRBNZ");
    EXPECT_EQ(EncryptUtil::m_Key, "QLMVRBNZ");
    EXPECT_EQ(EncryptUtil::encrypt("{}"), "E(QLMVRBNZ,{})");
    EXPECT_EQ(EncryptUtil::decrypt("abc"), "D(QLMVRBNZ,abc)");
}

TEST_F(HostBridgeTest, ReportsReachFilledSlotsOnly) {
    std::vector<std::string> got;
    // Before the init calls, every report is dropped.
    onHostPurchaseReport(1, "{}");
    onHostAdsReport("rewarded_video", 4, 1, 0);
    onHostSignInReport(1);
    onHostLoginReport(1, "{}");
    EXPECT_TRUE(got.empty());

    answer("initInapp", "()V", [this](const auto&) {
        calls.push_back("initInapp");
        return HostValue{};
    });
    // This init and the next two fill their slots although no host method is registered for them;
    // initInapp is seen to call the host as well.
    initAds([&](const std::string& p, int state, bool f1, bool f2) {
        got.push_back(p + " " + std::to_string(state) + " " + std::to_string(f1) +
                      std::to_string(f2));
    });
    initGameCenter([&](bool in) { got.push_back("signin " + std::to_string(in)); });
    initLogin([&](bool ok, const std::string& json) {
        got.push_back("login " + std::to_string(ok) + " " + json);
    });
    initInapp([&](int code, const std::string& json) {
        got.push_back("inapp " + std::to_string(code) + " " + json);
    });
    EXPECT_EQ(calls, std::vector<std::string>{"initInapp"});

    // Only a host boolean of exactly 1 counts as true.
    onHostAdsReport("rewarded_video", 4, 1, 0);
    // The first flag arrives as 2 and the second as 1, so the pair is recorded as 01. By the same
    // rule 255 gives signin 0.
    onHostAdsReport("stage_interstitial", 2, 2, 1);
    onHostSignInReport(1);
    onHostSignInReport(255);
    onHostLoginReport(0, "{\"name\":\"Ann\"}");
    onHostPurchaseReport(5, "");
    EXPECT_EQ(
        got, (std::vector<std::string>{"rewarded_video 4 10", "stage_interstitial 2 01", "signin 1",
                                       "signin 0", "login 0 {\"name\":\"Ann\"}", "inapp 5 "}));
}

TEST(HostBridgeFixedAnswers, PlatformAnswersNeedNoHost) {
    EXPECT_FALSE(isAppleLogin());
    EXPECT_TRUE(isDisplayRequestReview());
}

}  // namespace
