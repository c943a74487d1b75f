#pragma once

#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class DailyStampItem;
class SpriteButton;

// The seven-day stamp card. The server says which day the player is on; the receive button
// claims it, and only an accepted claim sends the reward flying to the top panel's counter.
class DailyStamp : public BasePopup {
  public:
    static constexpr int DAYS = 7;
    static constexpr int TAG_RECEIVE = 10;
    static constexpr int TAG_FLYING = 11;
    static constexpr float CONTAINER_SCALE = 0.9f;

    static engine::RefPtr<DailyStamp> create();
    bool initWithParams();
    std::string getClassName() const override { return "DailyStamp"; }

    void request();
    void onDailyRequestCompleted(bool ok, rapidjson::Document& response);
    void onReceiveHandler();
    void onDailyReceiveRequestCompleted(bool ok, rapidjson::Document& response);
    void onActionComplete();

    // Where day d's card stands in the card container.
    static engine::Vec2 getCardPosition(int day);
    // Where the reward of day d starts its flight, in the popup's content.
    static engine::Vec2 getFlightStart(int day);

    int getToday() const { return today; }
    SpriteButton* getReceiveButton() const { return receiveButton.get(); }
    DailyStampItem* getItem(int day) const;
    engine::Node* getCardContainer() const { return cardContainer.get(); }
    // The reward in flight, null before an accepted claim.
    engine::Node* getFlyingReward() const;

    DailyStamp() = default;

  private:
    void flyReward();

    engine::RefPtr<SpriteButton> receiveButton;
    std::vector<engine::RefPtr<DailyStampItem>> items;
    engine::RefPtr<engine::Node> cardContainer;
    int today = 0;
};
