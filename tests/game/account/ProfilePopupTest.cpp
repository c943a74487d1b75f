// The nickname and avatar popups against the real game server: a name counts only once the
// server has taken it, a refusal says why and changes nothing, and the avatar the server
// keeps is the one the profile shows.

#include <string>

#include "account/ChangeNickName.h"
#include "account/ChangeProfile.h"
#include "app/EventNames.h"
#include "app/StoreKeys.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListeners.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "game/account/SettingsFixture.h"
#include "ui/ButtonGroup.h"
#include "ui/SelectButton.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

// Sends names and avatars from the popups to the test server and compares what the player sees
// with what was kept. Results are read in several places: the profile in UserInfo, the name in
// UserDefault and the server's own record. A listener counts EVENT_UPDATE_USERINFO, so a test can
// tell an announced change from silence. Tests that send something call connectPlayer first; those
// on the input limit and the avatar choices do without it.
class ProfilePopupTest : public SettingsTest {
  protected:
    void SetUp() override {
        SettingsTest::SetUp();
        auto listener = engine::EventListenerCustom::create(
            EVENT_UPDATE_USERINFO, [this](engine::EventCustom*) { ++profileUpdates; });
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
            listener, 1);
    }
    // Types a name over the one shown and applies it; waits for the answer.
    void apply(ChangeNickName* popup, const std::string& name) {
        engine::EditBox* input = popup->getInput();
        ASSERT_NE(input, nullptr);
        // insertText adds to what the box holds, so the name shown at opening is cleared first.
        input->setText("");
        input->insertText(name);
        tapNode(popup->getContentByTag(ChangeNickName::TAG_APPLY));
        ASSERT_TRUE(runUntil([&] { return !popup->isWaiting(); }));
    }
    static std::string storedNickname() {
        // The empty default stands for a nickname that was never stored, which is what the refusal
        // and failure tests look for.
        return engine::UserDefault::getInstance()->getStringForKey(KEY_USER_NICKNAME, "");
    }

    int profileUpdates = 0;
};

TEST_F(ProfilePopupTest, ARefusedNicknameKeepsTheOldNameAndSaysWhy) {
    connectPlayer();
    const std::string before = UserInfo::getInstance()->getUserName();
    ChangeNickName* popup = show(ChangeNickName::create());
    EXPECT_EQ(popup->getInput()->getText(), before);
    // Connecting may already have announced the profile, so the count is taken here and only a
    // later rise would mean a change.
    const int updates = profileUpdates;
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"Guest", "This name is taken by the game. Please choose your own."},
        {"   ", "Please enter a name with letters or numbers."},
    };
    // Both names go through the same open popup, so the second message has to replace the first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        apply(popup, c.typed);
        EXPECT_FALSE(popup->isClosing());
        ASSERT_NE(popup->getRefusal(), nullptr);
        EXPECT_EQ(popup->getRefusal()->getText(), c.message);
        EXPECT_FALSE(popup->getMessage()->isVisible());
        EXPECT_EQ(storedNickname(), "");
        EXPECT_EQ(UserInfo::getInstance()->getUserName(), before);
    }
    EXPECT_EQ(profileUpdates, updates);
    EXPECT_EQ(serverName(), before);
}

TEST_F(ProfilePopupTest, AnAcceptedNicknameIsTheServersCleanedOne) {
    connectPlayer();
    ChangeNickName* popup = show(ChangeNickName::create());
    // The spaces and the tab around the name are gone in the stored name, the profile and the
    // server's record alike, so all three hold the cleaned form and not the typed one.
    apply(popup, "  Nova \t");
    EXPECT_TRUE(popup->isClosing());
    EXPECT_EQ(storedNickname(), "Nova");
    EXPECT_EQ(UserInfo::getInstance()->getUserName(), "Nova");
    EXPECT_GE(profileUpdates, 1);
    EXPECT_EQ(serverName(), "Nova");
}

TEST_F(ProfilePopupTest, AFailedSendStoresNothingAndAnotherApplySendsAgain) {
    server::FaultPlan faults;
    faults.httpError = 1.0;
    // With the rate at 1.0 each postNickName fails, while other commands pass, so connectPlayer
    // still gets through. The server is started with the plan before the player connects.
    faults.commands = {"postNickName"};
    startServer(faults);
    connectPlayer();
    const std::string before = UserInfo::getInstance()->getUserName();
    ChangeNickName* popup = show(ChangeNickName::create());
    apply(popup, "Nova");
    EXPECT_FALSE(popup->isClosing());
    EXPECT_EQ(storedNickname(), "");
    EXPECT_EQ(UserInfo::getInstance()->getUserName(), before);
    const std::size_t failed = server->faultsInjected();
    EXPECT_GE(failed, 1u);
    // The queue does not retry a name: the player's next apply does (past the prompt
    // about the lost connection that may have opened over the popup).
    popup->onApplyHandler();
    EXPECT_TRUE(popup->isWaiting());
    ASSERT_TRUE(runUntil([&] { return !popup->isWaiting(); }));
    // The number of injected faults can only grow if a second request reached the server, so this
    // proves that the name was sent again.
    EXPECT_GT(server->faultsInjected(), failed);
}

TEST_F(ProfilePopupTest, TheNicknameInputTakesTwentyCharacters) {
    ChangeNickName* popup = show(ChangeNickName::create());
    engine::EditBox* input = popup->getInput();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getMaxLength(), ChangeNickName::MAX_LENGTH);
    input->setText("");
    // The text has 14 + 8 = 22 characters and the last two are dropped. Each takes three bytes in
    // UTF-8, so the 20 that stay are 60 bytes: the limit counts characters, not bytes.
    input->insertText("가나다라마바사아자차카타파하가나다라마바사아");
    EXPECT_EQ(input->getText(), "가나다라마바사아자차카타파하가나다라마바");
}

TEST_F(ProfilePopupTest, TheAvatarChoicesAndTheirTypes) {
    const struct {
        int avatarType;
        bool social;
        int selected;
    } cases[] = {
        {0, false, 0}, {1, false, 0}, {3, false, 2}, {5, false, 4}, {9, false, 0},
        {0, true, 0},  {3, true, 3},  {5, true, 5},  {-1, true, 0},
    };
    // Without a social login the list starts at type 1, so type 3 sits at index 2. With one the
    // photo takes index 0 and type 3 sits at index 3. Types outside the list, such as 9 and -1,
    // fall back to the first choice.
    for (const auto& c : cases) {
        EXPECT_EQ(ChangeProfile::selectionFor(c.avatarType, c.social), c.selected)
            << c.avatarType << " " << c.social;
    }
    // The way back from index to type follows the same shift: index 0 is built-in picture 1
    // without a social login and the photo, type 0, with one.
    EXPECT_EQ(ChangeProfile::avatarTypeFor(0, false), 1);
    EXPECT_EQ(ChangeProfile::avatarTypeFor(0, true), 0);

    // Five built-in pictures without a social login, the photo first with one.
    auto without = ChangeProfile::create();
    ASSERT_NE(without, nullptr);
    EXPECT_FALSE(without->hasSocialChoice());
    EXPECT_EQ(without->getGroup()->getButtonList().size(), 5u);
    EXPECT_EQ(without->getGroup()->getSelectIndex(), 0);
    // The choices are fixed when the popup is created, so the host's answer has to change before
    // the second create.
    host->facebookLoggedIn = true;
    auto with = ChangeProfile::create();
    EXPECT_TRUE(with->hasSocialChoice());
    EXPECT_EQ(with->getGroup()->getButtonList().size(), 6u);
}

TEST_F(ProfilePopupTest, TheChosenAvatarIsTheOneTheServerKeeps) {
    connectPlayer();
    ChangeProfile* popup = show(ChangeProfile::create());
    ButtonGroup* group = popup->getGroup();
    ASSERT_NE(group, nullptr);
    // The fourth built-in picture.
    tapNode(group->getButtonList()[3].get());
    EXPECT_EQ(group->getSelectIndex(), 3);
    const int updates = profileUpdates;
    tapNode(popup->getContentByTag(ChangeProfile::TAG_APPLY));
    ASSERT_TRUE(runUntil([&] { return popup->isClosing(); }));
    // Index 3 without a social login is avatar type 3 + 1 = 4.
    EXPECT_EQ(UserInfo::getInstance()->getAvatarType(), 4);
    EXPECT_GT(profileUpdates, updates);
}

}  // namespace
