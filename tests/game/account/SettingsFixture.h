#pragma once

#include <string>

#include "game/shop/ShopFixture.h"

// The settings and profile popups over a running scene, with their pictures at the assets'
// sizes, their texts in English, German and Korean, and a host that records what the popups
// ask of it; the game server on loopback runs on a day without a seasonal offer.
class SettingsTest : public ShopTest {
  protected:
    SettingsTest();
    void SetUp() override;
    void TearDown() override;

    // A connected player on the title scene, away from the map's start-of-visit popups.
    void connectPlayer();
    // The player's name as the server keeps it; stops the server to read it.
    std::string serverName();
};
