#pragma once

#include <map>
#include <string>

#include <rapidjson/document.h>

#include "engine/event/EventListenerCustom.h"
#include "game/shop/ShopFixture.h"

// The shop fixture with the gift and stamp popups' pictures, texts and styles, a connected
// player, and a count of the profile's update events.
class GiftTest : public ShopTest {
  protected:
    // 10 June 2026, 12:00 UTC: twelve hours on either side of the server's day, and no
    // seasonal offer.
    static constexpr std::int64_t kNoon = 1781092800;

    void SetUp() override;
    void TearDown() override;

    // A session and the profile, as the play button opens them; then the title scene again,
    // so neither the map's own popups nor a new player's map tutorial cover the popup tested.
    void connectPlayer();
    // Hints unlocked on the server, and the profile loaded again.
    void unlockHints();
    static rapidjson::Document json(const char* text);
    int raised(const std::string& event) const;

    std::map<std::string, int> events;
    engine::EventListenerCustom* userInfoListener = nullptr;
    engine::EventListenerCustom* itemsListener = nullptr;
};
