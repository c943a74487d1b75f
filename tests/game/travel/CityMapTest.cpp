// The city map: three cards around a centre city, locked cards for cities not reached.

#include <gtest/gtest.h>

#include "data/UserInfo.h"
#include "game/travel/TravelFixture.h"
#include "net/NetworkHandler.h"
#include "travel/CityItem.h"
#include "travel/CityMap.h"
#include "ui/SpriteButton.h"

namespace {

class CityMapTest : public TravelFixture {
  protected:
    void SetUp() override {
        TravelFixture::SetUp();
        addPicture("images/popup/citymap/item_frame.png", 270, 470);
        addPicture("images/popup/citymap/item_frame_selected.png", 284, 490);
        addPicture("images/popup/citymap/left_btn.png", 60, 90);
        addPicture("images/popup/citymap/right_btn.png", 60, 90);
        // Cities 1 and 2 reached, 2 the current one.
        loadProfile(R"({"episodes":[{"episode":1,"starcount":75,"collectioncount":6},)"
                    R"({"episode":2,"starcount":12,"collectioncount":1}]})");
    }
};

TEST_F(CityMapTest, ShowsTheCentreCityWithItsNeighboursInsideTheWorld) {
    struct Case {
        int centre;
        std::vector<int> cities;
        std::vector<float> xs;
        bool left;
        bool right;
    };
    // Cards stand 296 apart with the centre city at x 0. City 1 has no left neighbour and city 24
    // no right one, so those maps hold two cards and switch off the arrow on that side; city 7
    // shows 6, 7 and 8 with both arrows on.
    const Case cases[] = {{1, {1, 2}, {0.f, 296.f}, false, true},
                          {24, {23, 24}, {-296.f, 0.f}, true, false},
                          {7, {6, 7, 8}, {-296.f, 0.f, 296.f}, true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.centre);
        auto map = CityMap::create(k.centre);
        ASSERT_NE(map, nullptr);
        const auto items = map->getItems();
        // Stops here on a wrong count, because the loop below indexes the expected lists by the
        // map's own items.
        ASSERT_EQ(items.size(), k.cities.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->getCity(), k.cities[i]);
            EXPECT_FLOAT_EQ(items[i]->getPositionX(), k.xs[i]);
            EXPECT_FLOAT_EQ(items[i]->getPositionY(), -70.f);
            EXPECT_EQ(items[i]->isSelected(), items[i]->getCity() == k.centre);
        }
        EXPECT_EQ(map->getLeftArrow()->isEnabled(), k.left);
        EXPECT_EQ(map->getRightArrow()->isEnabled(), k.right);
    }
    auto map = CityMap::create(2);
    // Calls the handler directly, past the arrow's enabled state: the first step goes from 2 to 1,
    // the second must stay at 1.
    map->onLeftHandler();
    EXPECT_EQ(map->getCentreCity(), 1);
    map->onLeftHandler();
    EXPECT_EQ(map->getCentreCity(), 1);
}

TEST_F(CityMapTest, CardsCapTheirCountsAndLockCitiesNotReached) {
    // The profile gives city 1 more than a card may show: 75 stars are cut to 60 and 6 landmarks
    // to 4.
    auto first = CityItem::create(1, false);
    EXPECT_EQ(first->getStarText(), "60/60");
    EXPECT_EQ(first->getLandmarkText(), "4/4");
    EXPECT_FALSE(first->isLocked());
    EXPECT_NE(first->getButton(), nullptr);
    // City 3 has no episode record in the profile, so its card is locked, has no button to tap and
    // counts from zero.
    auto far = CityItem::create(3, false);
    EXPECT_TRUE(far->isLocked());
    EXPECT_EQ(far->getButton(), nullptr);
    EXPECT_EQ(far->getStarText(), "0/60");
}

TEST_F(CityMapTest, TouchingAReachedCityGoesThereButTheCurrentOneDoesNothing) {
    auto map = CityMap::create(2);
    GameManager::getInstance()->showPopup(map, false);
    wait(1.f);
    const auto items = map->getItems();
    ASSERT_EQ(items.size(), 3u);
    tap(items[1]->getButton());  // city 2, the current one
    // Checked before the next tap, so that a request from the current city's card cannot be
    // mistaken for that of city 1.
    EXPECT_TRUE(NetworkHandler::getInstance()->getQueue().empty());
    tap(items[0]->getButton());  // city 1
    ASSERT_EQ(NetworkHandler::getInstance()->getQueue().size(), 1u);
    EXPECT_EQ(NetworkHandler::getInstance()->getQueue()[0]->getCommand(), "getUserEpisode");
    // The city number travels as a string, so it is read with GetString.
    EXPECT_STREQ(NetworkHandler::getInstance()->getQueue()[0]->getParams()["episode"].GetString(),
                 "1");
}

}  // namespace
