// The top bar's counters and how they follow the profile.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "app/EventNames.h"
#include "data/UserInfo.h"
#include "engine/base/Ref.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "episode/UserPanel.h"
#include "game/episode/EpisodeFixture.h"

namespace {

class UserPanelTest : public EpisodeTest {
  protected:
    // The fixture's own reference keeps the raw pointer returned here usable even after
    // removeFromParent. It holds the latest panel only, so the next call lets go of the one
    // before.
    UserPanel* showPanel() {
        auto made = UserPanel::create(UserPanel::STATE_COUNTERS);
        EXPECT_NE(made, nullptr);
        made->setPosition(0.f, 600.f);
        scene->addChild(made);
        panel = made;
        return made.get();
    }
    // Feeds a partial profile to UserInfo. The tests read the panel straight after this call
    // without running a frame, so they expect the counters to follow within setUserInfo itself.
    void update(const std::string& json) {
        rapidjson::Document doc;
        doc.Parse(json.c_str());
        UserInfo::getInstance()->setUserInfo(doc);
    }
    engine::RefPtr<UserPanel> panel;
};

TEST_F(UserPanelTest, CountersShowLivesOutOfTwentyGroupedGemsAndNoNegativeHints) {
    struct Case {
        const char* profile;
        const char* lives;
        const char* gems;
        const char* hints;
    };
    // The limit shown stays 20 even where lifemax is 25, so 25 lives read "25/20". Gems are
    // grouped by thousands, 12500 as "12,500", while 1000 hints stay "1000" and a hint of -1 is
    // shown as 0.
    const Case cases[] = {
        {R"({"life":5,"lifemax":20,"coin":12500,"hint":-1})", "5/20", "12,500", "0"},
        {R"({"life":25,"lifemax":25,"coin":0,"hint":7})", "25/20", "0", "7"},
        {R"({"life":0,"lifemax":20,"coin":999,"hint":1000})", "0/20", "999", "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        setProfile(c.profile);
        UserPanel* shown = showPanel();
        EXPECT_EQ(shown->getLifeText()->getText(), c.lives);
        EXPECT_EQ(shown->getGemText()->getText(), c.gems);
        EXPECT_EQ(shown->getHintText()->getText(), c.hints);
        shown->removeFromParent();
    }
}

TEST_F(UserPanelTest, AnUpdateRewritesOnlyTheCountersThatChanged) {
    setProfile(R"({"life":5,"lifemax":20,"coin":100,"hint":3,"score":40})");
    UserPanel* shown = showPanel();
    wait(0.02f);
    // Marks that a rewrite would replace.
    shown->getLifeText()->setText("L");
    shown->getHintText()->setText("H");
    // Only coin is sent, so a panel that redrew everything would wipe out the "L" and "H" marks.
    update(R"({"coin":1234})");
    EXPECT_EQ(shown->getGemText()->getText(), "1,234");
    EXPECT_EQ(shown->getLifeText()->getText(), "L");
    EXPECT_EQ(shown->getHintText()->getText(), "H");
    // Life goes from 5 to 4 and hint from 3 to -1, so both marks must now give way. The 20 is
    // still shown although this update carries no lifemax.
    update(R"({"life":4,"hint":-1})");
    EXPECT_EQ(shown->getLifeText()->getText(), "4/20");
    EXPECT_EQ(shown->getHintText()->getText(), "0");
}

TEST_F(UserPanelTest, ANewAvatarRefillsThePhotoButANewPictureAloneDoesNot) {
    setProfile(R"({"avatartype":0,"picture":""})");
    UserPanel* shown = showPanel();
    wait(0.02f);
    // Held, so a new photo cannot take the old one's address.
    engine::RefPtr<engine::Node> before = shown->getPhotoClip()->getChildren().front();
    update(R"({"picture":"http://127.0.0.1:1/p.png"})");
    EXPECT_EQ(shown->getPhotoClip()->getChildren().front(), before.get());
    // The type goes from 0 to 1. A count of one proves that the old photo was taken out and not
    // merely covered by the new one.
    update(R"({"avatartype":1})");
    ASSERT_EQ(shown->getPhotoClip()->getChildrenCount(), 1u);
    EXPECT_NE(shown->getPhotoClip()->getChildren().front(), before.get());
}

TEST_F(UserPanelTest, ThePhotoAsksForTheLeaderboard) {
    setProfile(R"({"life":5})");
    UserPanel* shown = showPanel();
    int asked = 0;
    auto listener = engine::EventListenerCustom::create(EVENT_OPEN_LEADER_BOARD,
                                                        [&](engine::EventCustom*) { ++asked; });
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithFixedPriority(listener, 1);
    wait(0.02f);
    engine::Node* profile = shown->getChildByTag(UserPanel::TAG_PROFILE);
    // The tap point is taken from the node's own origin in world space, so it follows the panel
    // wherever showPanel places it.
    const engine::Vec2 at = profile->convertToWorldSpace({0.f, 0.f});
    tapAt(at.x, at.y);
    EXPECT_EQ(asked, 1);
    // The listener writes to the local `asked` by reference, so it has to go before the test
    // returns.
    dispatcher->removeEventListener(listener);
}

}  // namespace
