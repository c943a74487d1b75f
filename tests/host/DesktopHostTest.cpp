/*
 * Checks the desktop host through the bridge functions the game calls: device answers, encryption,
 * sign-in, social login and the event log. Sign-in and login answer through callbacks, so those
 * tests check that nothing has arrived within the call and then step frames. Encrypted texts and
 * signed logins are also opened with the protocol library, to show that both sides agree on the
 * format.
 */
#include "DesktopHost.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "DesktopHostFixture.h"
#include "bridge/EncryptUtil.h"
#include "protocol/Base64.h"
#include "protocol/Cipher.h"
#include "protocol/ReceiptVerifier.h"
#include "protocol/SignedIdentity.h"
#include "protocol/StoreKeyPair.h"

namespace {

TEST_F(DesktopHostTest, DeviceAnswers) {
    install(makeContext());
    EXPECT_EQ(getUniqueIdentifier(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(getAppVersion(), "1.0.0");
    EXPECT_EQ(getStore(), "");
    // Comparing rfind at position 0 with 0 means "starts with"; the rest of the string is left
    // open.
    EXPECT_EQ(getUserAgent().rfind("GlimmerGallery/1.0.0", 0), 0u);
    EXPECT_FALSE(getLocalLanguage().empty());
    // Servers on this machine need no outside network.
    EXPECT_TRUE(checkInternetConnected());
    host->uninstall();
    // Once the host is uninstalled the bridge answers with an empty string.
    EXPECT_EQ(getUniqueIdentifier(), "");
}

// Decryption answers any bad input with an empty string, so a caller can't tell a wrong key from
// damaged data.
TEST_F(DesktopHostTest, CipherRoundTripsAndRefusesTamperingAndGarbage) {
    install(makeContext());
    EncryptUtil::setKey("QLMVRBNZ");
    const std::string text = "{\"useridx\":\"42\",\"name\":\"Zo\xc3\xab\"}";
    std::string sealed = EncryptUtil::encrypt(text);
    ASSERT_FALSE(sealed.empty());
    EXPECT_EQ(EncryptUtil::decrypt(sealed), text);
    // Standard base64 of a 12-byte nonce, the cipher bytes and a 16-byte tag; fresh nonces.
    auto raw = protocol::Base64::decode(sealed);
    ASSERT_TRUE(raw);
    // The text is 30 bytes long, as the last letter of the name takes two in UTF-8, which makes 58
    // bytes in all.
    EXPECT_EQ(raw->size(), 12 + text.size() + 16);
    EXPECT_NE(EncryptUtil::encrypt(text), sealed);
    // The game server's decoder agrees.
    EXPECT_EQ(protocol::Cipher::decode("QLMVRBNZ", sealed), text);

    // Byte 20 lies within the cipher bytes, which fill positions 12 to 41. One flipped bit there
    // must make the tag check fail.
    std::string tampered = *raw;
    tampered[20] = static_cast<char>(tampered[20] ^ 0x01);
    EXPECT_EQ(EncryptUtil::decrypt(protocol::Base64::encode(tampered)), "");
    // The garbage covers different ways to fail: empty, not base64, and valid base64 that is too
    // short. The 27 bytes are one less than nonce and tag need together. The last two spoil the
    // length of a good text by one character.
    for (const std::string& garbage :
         {std::string(""), std::string("%%%not base64%%%"), std::string("QUJD"),
          protocol::Base64::encode(std::string(27, 'x')), sealed + "A", sealed.substr(1)}) {
        EXPECT_EQ(EncryptUtil::decrypt(garbage), "") << garbage;
    }
    EncryptUtil::setKey("OTHERKEY");
    EXPECT_EQ(EncryptUtil::decrypt(sealed), "");
}

// The context sets a delay of 0.5 seconds, about 30 frames: after 20 frames there is no answer
// yet, after 40 there is exactly one, although sign-in was requested twice.
TEST_F(DesktopHostTest, SignInAnswersLaterOnTheGameLoop) {
    install(makeContext());
    recordReports();
    EXPECT_FALSE(gpsIsSignedIn());
    EXPECT_EQ(getUserPlayerID(), "");
    gpsSignin();
    gpsSignin();                   // a second request while one runs changes nothing
    EXPECT_TRUE(reports.empty());  // never inside the call
    frames(20);
    EXPECT_TRUE(reports.empty());
    frames(20);
    EXPECT_EQ(reports, std::vector<std::string>{"signin 1"});
    EXPECT_TRUE(gpsIsSignedIn());
    EXPECT_EQ(getUserPlayerID(), "desktop-0123456789abcdef");
}

TEST_F(DesktopHostTest, SignInWithoutStartingTheClientFails) {
    install(makeContext());
    // The callback is set directly, bypassing initGameCenter, so the failure can be seen while the
    // client stays unstarted.
    m_SignInCallback = [this](bool in) { reports.push_back("signin " + std::to_string(in)); };
    gpsSignin();
    frames(40);
    EXPECT_EQ(reports, std::vector<std::string>{"signin 0"});
    EXPECT_FALSE(gpsIsSignedIn());
}

TEST_F(DesktopHostTest, SocialLoginReportsALocalProfileAndIsRemembered) {
    install(makeContext());
    recordReports();
    // Type 0 means nobody is logged in; it becomes the type given to loginCall.
    EXPECT_EQ(getLoginTypeCall(), 0);
    loginCall(1);
    EXPECT_TRUE(reports.empty());
    frames(1);
    ASSERT_EQ(reports.size(), 1u);
    rapidjson::Document doc;
    // Skips the six characters of "login " that recordReports puts before the JSON.
    doc.Parse(reports[0].substr(6).c_str());
    ASSERT_TRUE(doc.IsObject());
    EXPECT_STREQ(doc["userid"].GetString(), "local-0123456789abcdef");
    EXPECT_STREQ(doc["picture"].GetString(), "");
    EXPECT_GT(doc["name"].GetStringLength(), 0u);
    EXPECT_EQ(getLoginTypeCall(), 1);
    // The login comes signed for this device with the store's key, which the server checks.
    const auto pem = protocol::StoreKeyPair::readPemFile(makeContext().settings.storeVerifyKeyFile);
    ASSERT_TRUE(pem.has_value());
    const auto identity = protocol::SignedIdentity::open(doc["identity"].GetString(),
                                                         *protocol::ReceiptVerifier::fromPem(*pem));
    ASSERT_TRUE(identity.has_value());
    EXPECT_EQ(identity->userId, "local-0123456789abcdef");
    EXPECT_EQ(identity->deviceId, "0123456789abcdef0123456789abcdef");

    // A new run on the same data folder is still logged in, and its client reports the kept
    // profile as it starts; a logout reports too.
    install(makeContext());
    recordReports();
    EXPECT_EQ(getLoginTypeCall(), 1);
    frames(1);
    // The first entry is still the earlier host's report; only the second comes from the new one.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[1].find("\"userid\":\"local-0123456789abcdef\""), std::string::npos);
    logoutCall();
    frames(1);
    // A logout reports the same fields as a login, all empty.
    EXPECT_EQ(reports.back(),
              "login {\"email\":\"\",\"userid\":\"\",\"picture\":\"\",\"name\":\"\","
              "\"identity\":\"\"}");
    EXPECT_EQ(getLoginTypeCall(), 0);
}

// No frames are stepped here: each call must have written its line by the time it returns.
TEST_F(DesktopHostTest, AnalyticsAndSharesGoToTheEventFile) {
    install(makeContext());
    fbEventStage(12);
    FIRAppEvent(2);
    sharedInvite("join me");
    setCrashlyics("u42", 7);
    openURL("https://www.facebook.com/glimmergallery");
    std::string log = dir.read("host-events.jsonl");
    for (const char* part :
         {"\"kind\":\"analytics\",\"method\":\"fbEventStage\",\"args\":[12]",
          "\"method\":\"FIRAppEvent\",\"args\":[2]",
          "\"kind\":\"share\",\"method\":\"sharedInvite\"",
          "\"method\":\"setCrashlyics\",\"args\":[\"u42\",7]", "\"kind\":\"browser\""}) {
        EXPECT_NE(log.find(part), std::string::npos) << part;
    }
    // Five calls, one line each.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 5);
}

}  // namespace
