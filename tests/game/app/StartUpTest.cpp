// The whole start-up against an in-process host: the steps in order, the splash, the
// game-services report and the switch to the login scene.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "account/GameCenterUtil.h"
#include "app/GameApplication.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "app/Splash.h"
#include "app/StoreKeys.h"
#include "bridge/EncryptUtil.h"
#include "bridge/HostBridge.h"
#include "bridge/RegistryHostChannel.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/NetworkHandler.h"
#include "text/TimerUtil.h"

namespace {

// Replaces the host platform with registered functions that log their calls, and gives each test
// its own directory for stored values. The launch can then run for real, with time advancing only
// when a test asks for frames.
class StartUpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep parallel runs from sharing one store.
        dir = std::filesystem::temp_directory_path() /
              ("gg_startup_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        engine::FileUtils::getInstance()->setWritablePath(dir.string());
        engine::FileUtils::getInstance()->setSearchPaths({dir.string()});
        host = std::make_shared<RegistryHostChannel>();
        // Registers a host method that takes nothing, returns nothing and logs its name. The name
        // is kept as a pointer, which is fine for the string literals passed below.
        auto note = [this](const char* name) {
            host->add(HOST_CLASS, name, "()V", [this, name](const auto&) {
                calls.push_back(name);
                return HostValue{};
            });
        };
        note("initFacebook");
        note("initGameCenter");
        note("signin");
        host->add(HOST_CLASS, "getAppVersion", "()Ljava/lang/String;", [this](const auto&) {
            calls.push_back("getAppVersion");
            return HostValue{"3.2.1"};
        });
        // The channel, key and frame size have to be in place before launch, because start-up
        // reads them: the frame of 1920x1080 leads to the content width of 1137 checked below.
        setHostChannel(host);
        GameConfig::m_CipherKey = "QLMVRBNZ";
        engine::Director::getInstance()->getOpenGLView()->setFrameSize({1920.f, 1080.f});
    }
    void TearDown() override {
        // The host functions capture this fixture, so the channel and the global callbacks are
        // cleared before anything else is torn down.
        setHostChannel(nullptr);
        m_SignInCallback = nullptr;
        m_FacebookCallback = nullptr;
        NetworkHandler::destroyInstance();
        GameManager::destroyInstance();
        engine::Director::reset();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        std::error_code ec;
        // The overload with an error code does not throw, so a failed clean-up cannot break the
        // teardown.
        std::filesystem::remove_all(dir, ec);
    }
    // Advances the game by n steps of 1/60 second, independent of the real clock.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Director::getInstance()->mainLoop(1.f / 60.f);
        }
    }

    std::filesystem::path dir;
    std::shared_ptr<RegistryHostChannel> host;
    std::vector<std::string> calls;
};

TEST_F(StartUpTest, LaunchShowsTheSplashAndTheSignInReportMovesToLogin) {
    GameApplication app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    engine::Director* d = engine::Director::getInstance();
    // This is 1/60 rounded to single precision. The double value 0.0166666667 would miss the
    // tolerance, being about 1.3e-9 away.
    EXPECT_NEAR(d->getAnimationInterval(), 0.016666668, 1e-9);
    EXPECT_EQ(GameConfig::getInstance()->getWidth(), 1137);
    EXPECT_EQ(GameConfig::getInstance()->getHeight(), 640);
    EXPECT_EQ(EncryptUtil::m_Key, "QLMVRBNZ");
    EXPECT_EQ(GameConfig::m_Version, "3.2.1");
    EXPECT_TRUE(static_cast<bool>(m_SignInCallback));
    EXPECT_TRUE(static_cast<bool>(m_FacebookCallback));
    // The splash is the first scene; it asked for the sign-in when it entered.
    GameManager* gm = GameManager::getInstance();
    EXPECT_EQ(gm->getCurrentSceneType(), SCENE_SPLASH);
    EXPECT_EQ(d->getRunningScene(), gm->getCurrentScene());
    EXPECT_EQ(gm->getCurrentScene()->getChildByTag(10)->getClassName(), "Splash");
    // The sign-in comes last because the splash requests it on entering, after the launch has set
    // up the host services.
    EXPECT_EQ(calls, (std::vector<std::string>{"getAppVersion", "initFacebook", "initGameCenter",
                                               "signin"}));

    // The splash has no time-out.
    frames(300);
    // 300 frames of 1/60 second make five seconds. The timer check that follows asks for at least
    // 4, which leaves room for rounding in the summed steps.
    EXPECT_EQ(gm->getCurrentSceneType(), SCENE_SPLASH);
    // The timer ticks from start-up.
    EXPECT_GE(TimerUtil::getInstance()->getLastSecond(), 4);

    // A failed sign-in still moves on; the result is stored.
    onHostSignInReport(0);
    // The manager switches while the report is being handled; the director's running scene follows
    // only after the frame run below.
    EXPECT_EQ(gm->getCurrentSceneType(), SCENE_LOGIN);
    EXPECT_TRUE(engine::UserDefault::getInstance()->hasKey(KEY_USER_GAMECENTER));
    // The default is true, so a false result must come from the store and not from a missing key.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(KEY_USER_GAMECENTER, true));
    frames(1);
    EXPECT_EQ(d->getRunningScene()->getChildByTag(10)->getClassName(), "LoginScene");
    // The splash and its listener are gone: a late report changes nothing.
    engine::Scene* login = gm->getCurrentScene();
    // The report has two effects, and only one is left: the result is still stored, but with no
    // splash listening the scene pointer stays the same.
    onHostSignInReport(1);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(KEY_USER_GAMECENTER, false));
    EXPECT_EQ(gm->getCurrentScene(), login);
}

TEST_F(StartUpTest, ForegroundRestartsTheSecondCount) {
    GameApplication app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    // 150 frames are 2.5 seconds, and the timer counts completed seconds, hence 2.
    frames(150);
    EXPECT_EQ(TimerUtil::getInstance()->getLastSecond(), 2);
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    // The count restarts instead of continuing from 2, and the elapsed time drops its half second
    // as well.
    EXPECT_EQ(TimerUtil::getInstance()->getLastSecond(), 0);
    EXPECT_EQ(TimerUtil::getInstance()->getElapsedSeconds(), 0.0);
}

TEST_F(StartUpTest, GameServicesPlayerIdOnlyWhileSignedIn) {
    bool signedIn = false;
    // The flag is captured by reference, so changing the local variable later changes what the
    // host answers.
    host->add(HOST_CLASS, "isSignedIn", "()Z", [&](const auto&) { return HostValue{signedIn}; });
    host->add(HOST_CLASS, "getPlayerID", "()Ljava/lang/String;",
              [](const auto&) { return HostValue{"G-77"}; });
    GameCenterUtil* gc = GameCenterUtil::getInstance();
    // The host would already hand out "G-77" here, so the empty result shows that the sign-in
    // state is asked first.
    EXPECT_EQ(gc->getPlayerId(), "");
    EXPECT_FALSE(gc->isSignedIn());
    signedIn = true;
    EXPECT_EQ(gc->getPlayerId(), "G-77");
    EXPECT_TRUE(gc->isSignedIn());
}

}  // namespace
