// The social login singleton, the title screen and the login dialog, with a host that
// answers the login calls.

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account/LoginPopup.h"
#include "account/LoginScene.h"
#include "account/LoginUtil.h"
#include "app/EventNames.h"
#include "app/GameManager.h"
#include "bridge/HostBridge.h"
#include "bridge/RegistryHostChannel.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "game/ui/UiTestFixture.h"
#include "support/EngineTest.h"
#include "ui/ImageManager.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

// Puts the login code between a scripted host and the screens. Calls going out end in lambdas on a
// RegistryHostChannel, which write their names into calls, while loggedIn is what the host answers
// when asked about the login. Reports come back through onHostLoginReport or onLoginCallback and
// are announced as EVENT_FACEBOOK_LOGINUPDATE, counted in updates. The scripted login and logout
// do not touch loggedIn, so a test sets it before sending the report that should make a screen
// look again.
class LoginTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        host = std::make_shared<RegistryHostChannel>();
        // Reads the member at the time of the call, so a test can change the answer after set-up.
        // The signatures are in JNI form: ()Z takes nothing and returns a boolean, ()V returns
        // nothing.
        add("facebookCheckLogin", "()Z", [this](const auto&) { return HostValue{loggedIn}; });
        add("facebookLogin", "()V", [this](const auto&) {
            calls.push_back("login");
            return HostValue{};
        });
        add("facebookLogout", "()V", [this](const auto&) {
            calls.push_back("logout");
            return HostValue{};
        });
        add("initFacebook", "()V", [this](const auto&) {
            calls.push_back("init");
            return HostValue{};
        });
        setHostChannel(host);
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            EVENT_FACEBOOK_LOGINUPDATE, [this](engine::EventCustom*) { ++updates; });
    }
    void TearDown() override {
        // The registered lambdas hold this fixture's address, so the channel is taken away before
        // the fixture is gone.
        setHostChannel(nullptr);
        m_FacebookCallback = nullptr;
        UserInfo::destroyInstance();
        UiTest::TearDown();
    }
    void add(const char* name, const char* signature,
             std::function<HostValue(const std::vector<HostValue>&)> fn) {
        ASSERT_TRUE(host->add(HOST_CLASS, name, signature, std::move(fn)));
    }
    // Steps a frame so that the scene is up before its layer is read. The cast gives null when the
    // tagged layer is not a LoginScene, so callers get a null check instead of a wrong type.
    LoginScene* showLogin() {
        GameManager::getInstance()->changeScene(SCENE_LOGIN, 1, 1);
        runner->stepFrames(1);
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        return dynamic_cast<LoginScene*>(running->getChildByTag(GameManager::LAYER_TAG));
    }
    // The button's nine-slice shows that picture.
    static bool shows(SpriteButton* button, const char* path) {
        // Compares the textures themselves, not their paths, so it relies on ImageManager giving
        // the same texture for the same path. A button without a nine-slice or a frame counts as
        // not showing the picture.
        auto* slice = dynamic_cast<engine::Scale9Sprite*>(button->getSheet());
        return slice && slice->getSpriteFrame() &&
               slice->getSpriteFrame()->getTexture() == ImageManager::getTexture(path);
    }

    std::shared_ptr<RegistryHostChannel> host;
    bool loggedIn = false;
    std::vector<std::string> calls;
    int updates = 0;
};

TEST_F(LoginTest, TheHostReportFillsTheProfileAndIsAnnounced) {
    LoginUtil::getInstance()->init();
    EXPECT_EQ(calls, std::vector<std::string>{"init"});
    onHostLoginReport(1, R"({"email":"a@b.c","userid":"fb-7","name":"Ann"})");
    UserInfo* user = UserInfo::getInstance();
    EXPECT_EQ(user->getEmail(), "a@b.c");
    EXPECT_EQ(user->getUserId(), "fb-7");
    // The report has no picture field, and the profile then holds an empty string.
    EXPECT_EQ(user->getPicture(), "");
    EXPECT_EQ(user->getName(), "Ann");
    EXPECT_EQ(updates, 1);

    // Not an object: the profile stays, the screens still hear about it.
    for (const char* json : {"", "[1,2]", "{broken", "\"text\""}) {
        onHostLoginReport(0, json);
    }
    EXPECT_EQ(user->getUserId(), "fb-7");
    // One update from the good report and one from each of the four bad ones make 5. Two of the
    // bad ones are valid JSON, an array and a string, and are still not taken as a profile.
    EXPECT_EQ(updates, 5);
}

TEST_F(LoginTest, LoginTypeAndCallsGoToTheHost) {
    LoginUtil* login = LoginUtil::getInstance();
    EXPECT_EQ(login->getLoginType(), 0);
    loggedIn = true;
    // Nothing but the host's answer changed, so the type is asked for afresh and not remembered
    // from the call before.
    EXPECT_EQ(login->getLoginType(), 1);
    login->login(LoginUtil::LOGIN_APPLE);
    login->logout();
    // The Apple type was passed in, yet the call recorded is the one registered as facebookLogin.
    EXPECT_EQ(calls, (std::vector<std::string>{"login", "logout"}));
}

TEST_F(LoginTest, TheTitleScreenPlacesItsButtons) {
    LoginScene* layer = showLogin();
    ASSERT_NE(layer, nullptr);
    expectNear(layer->getChildByTag(LoginScene::TAG_BACKGROUND)->getPosition(), {480.f, 320.f});
    expectNear(layer->getChildByTag(LoginScene::TAG_LOGO)->getPosition(), {480.f, 370.f});
    SpriteButton* login = layer->getLoginButton();
    SpriteButton* play = layer->getPlayButton();
    ASSERT_NE(login, nullptr);
    ASSERT_NE(play, nullptr);
    // The buttons stand 130 to either side of the centre: 480 - 130 = 350 and 480 + 130 = 610.
    expectNear(login->getPosition(), {350.f, 92.f});
    expectNear(play->getPosition(), {610.f, 92.f});
    EXPECT_EQ(login->getContentSize(), engine::Size(246.f, 76.f));
    EXPECT_EQ(play->getContentSize(), engine::Size(246.f, 76.f));
    EXPECT_TRUE(shows(login, "images/common/btn/btn_bb.png"));
    EXPECT_TRUE(shows(play, "images/common/btn/btn_yb.png"));
    EXPECT_EQ(login->getTextBox()->getText(), "Log in");
    EXPECT_EQ(play->getTextBox()->getText(), "Play");
    EXPECT_NE(login->getIcon(), nullptr);

    // A wider screen keeps them around its centre.
    setScreen(1137.f, 640.f);
    layer->onResize();
    // Half of 1137 is about 568, and the same 130 to either side gives 438 and 698; the height
    // does not change.
    expectNear(login->getPosition(), {438.f, 92.f});
    expectNear(play->getPosition(), {698.f, 92.f});
}

TEST_F(LoginTest, TheLoginButtonLogsOutAndWaitsForTheReport) {
    // Set before the scene is built, because the button takes its picture and caption from the
    // host's answer when it appears.
    loggedIn = true;
    LoginScene* layer = showLogin();
    SpriteButton* login = layer->getLoginButton();
    EXPECT_TRUE(shows(login, "images/common/btn/btn_nb.png"));
    EXPECT_EQ(login->getTextBox()->getText(), "Log out");

    runner->tap({350.f, 92.f});
    EXPECT_EQ(calls, std::vector<std::string>{"logout"});
    EXPECT_FALSE(login->isEnabled());
    // Time alone must not bring the button back; it stays disabled until the report arrives.
    runner->stepSeconds(1.f);
    EXPECT_FALSE(login->isEnabled());

    // The host's answer has to change before the report is sent: the empty object says nothing
    // about the login, and the button must still turn back to its logged-out look.
    loggedIn = false;
    LoginUtil::getInstance()->onLoginCallback(true, "{}");
    EXPECT_TRUE(login->isEnabled());
    EXPECT_TRUE(shows(login, "images/common/btn/btn_bb.png"));
    EXPECT_EQ(login->getTextBox()->getText(), "Log in");

    std::this_thread::sleep_for(std::chrono::milliseconds(160));
    runner->tap({350.f, 92.f});
    EXPECT_EQ(calls, (std::vector<std::string>{"logout", "login"}));
}

TEST_F(LoginTest, TheDialogOffersFacebookAndClosesOnTheReport) {
    auto popup = LoginPopup::create();
    ASSERT_NE(popup, nullptr);
    bool called = false;
    // The flag is checked inside the callback, and called is checked at the end, so a callback
    // that never runs fails the test as well.
    popup->setCallback([&](Result r) {
        called = true;
        EXPECT_FALSE(r.flag);
    });
    GameManager::getInstance()->showPopup(popup, false);
    // No Apple sign-in here: one button, in the middle of the panel.
    ASSERT_NE(popup->getContentByTag(LoginPopup::TAG_FACEBOOK), nullptr);
    EXPECT_EQ(popup->getContentByTag(LoginPopup::TAG_APPLE), nullptr);
    // Positions count from the middle of the panel. With the panel centred at (480, 320), y -70
    // comes out at 250 on the screen, the point tapped further down.
    expectNear(popup->getContentByTag(LoginPopup::TAG_FACEBOOK)->getPosition(), {0.f, -70.f});
    expectNear(popup->getContentByTag(LoginPopup::TAG_CLOSE)->getPosition(), {304.f, 179.f});
    expectNear(popup->getContentByTag(LoginPopup::TAG_TITLE)->getPosition(), {0.f, 110.f});
    expectNear(popup->getContentByTag(LoginPopup::TAG_FRAME)->getPosition(), {0.f, -6.f});
    EXPECT_EQ(popup->getContentByTag(LoginPopup::TAG_FRAME)->getContentSize(),
              engine::Size(637.f, 398.f));
    // Lets the opening movement finish, so the button is in its place when the tap comes.
    runner->stepSeconds(0.6f);
    // The Facebook button sits at (480, 250) on the screen.
    runner->tap({480.f, 250.f});
    EXPECT_EQ(calls, std::vector<std::string>{"login"});
    EXPECT_FALSE(popup->isClosing());

    // The text is not JSON, so the dialog closes on the report itself and not on what it says.
    LoginUtil::getInstance()->onLoginCallback(true, "nonsense");
    EXPECT_TRUE(popup->isClosing());
    // Closing takes a few frames, so the callback is checked only after they have run.
    runner->stepSeconds(0.3f);
    EXPECT_TRUE(called);
}

}  // namespace
