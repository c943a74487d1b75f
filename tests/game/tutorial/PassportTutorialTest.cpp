// The passport opened with its guide: the cleared city's step over it, in reach of the
// player, and its Go button loading the city shown.

#include <gtest/gtest.h>

#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "engine/scene/Scene.h"
#include "game/travel/TravelFixture.h"
#include "net/NetworkHandler.h"
#include "net/NetworkRequest.h"
#include "travel/PassPort.h"
#include "tutorial/GameTutorial.h"
#include "ui/SpriteButton.h"

namespace {

// Uses the travel texts and pictures without calling startServer, so the profile comes from text.
class PassportTutorialTest : public TravelFixture {};

TEST_F(PassportTutorialTest, TheGuideStaysOverThePassportItWasOpenedWith) {
    // Drops user data from earlier use, so the profile holds only what the JSON below gives.
    UserInfo::destroyInstance();
    loadProfile(R"({"useridx":"77","name":"Ada","stage":20,"episodes":[{"episode":1},)"
                R"({"episode":2}]})");
    auto passport = PassPort::create(1, true);
    ASSERT_NE(passport, nullptr);
    GameManager::getInstance()->showPopup(passport, false);
    wait(0.6f);
    auto* guide = dynamic_cast<GameTutorial*>(
        GameManager::getInstance()->getCurrentScene()->getChildByTag(GameManager::TUTORIAL_TAG));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getStep(), 8);
    EXPECT_EQ(guide->getParam(), 1);
    EXPECT_TRUE(guide->isVisible());
    SpriteButton* go = nullptr;
    // Not every box needs a button: the cast gives null for those without one, and the first
    // button found is kept.
    for (engine::Node* box : guide->getMessageLayer()->getChildren()) {
        go =
            go ? go : dynamic_cast<SpriteButton*>(box->getChildByTag(BaseTutorial::TAG_BOX_BUTTON));
    }
    ASSERT_NE(go, nullptr);
    // Empties the queue after the passport has opened, so a getUserEpisode found below can only
    // come from the tap.
    NetworkHandler::getInstance()->reset();
    tap(go);
    bool loads = false;
    for (const auto& request : NetworkHandler::getInstance()->getQueue()) {
        loads = loads || request->getCommand() == "getUserEpisode";
    }
    EXPECT_TRUE(loads);
    // The button must also take the guide off the scene, not just send the request.
    EXPECT_EQ(
        GameManager::getInstance()->getCurrentScene()->getChildByTag(GameManager::TUTORIAL_TAG),
        nullptr);
}

}  // namespace
