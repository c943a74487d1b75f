#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

namespace engine {
class ClippingNode;
class Label;
}  // namespace engine
class SpriteButton;
class TextBox;

// The player's travel record: identity on the left page, one reached city at a time on the
// right page with its stamps, the landmarks collected there and the city's landmark gift.
class PassPort : public BasePopup {
  public:
    static constexpr int TAG_NAME = 0;
    static constexpr int TAG_USER_ID = 20;
    static constexpr int TAG_CURRENT_CITY = 21;
    static constexpr int TAG_COLLECTION = 22;
    // In the page node.
    static constexpr int TAG_ARRIVE_STAMP = 1;
    static constexpr int TAG_ARRIVE_DAY = 2;
    static constexpr int TAG_ARRIVE_YEAR = 3;
    static constexpr int TAG_DEPARTURE_STAMP = 4;
    static constexpr int TAG_DEPARTURE_DAY = 5;
    static constexpr int TAG_DEPARTURE_YEAR = 6;
    static constexpr int TAG_LANDMARK_CARD = 10;  // + 0..3
    static constexpr int TAG_GIFT_BUTTON = 7;
    static constexpr int TAG_OPEN_GIFT = 8;
    static constexpr int TAG_RECEIVED = 9;
    static constexpr int TAG_COUNT = 14;
    static constexpr int TAG_COUNT_OF = 15;
    static constexpr int TAG_CITY_MESSAGE = 16;

    // episode 0 or less opens on the current city.
    static engine::RefPtr<PassPort> create(int episode, bool withTutorial);
    bool initWithParams(int episode, bool withTutorial);
    std::string getClassName() const override { return "PassPort"; }

    void onLeftButtonHandler();
    void onRightButtonHandler();
    void onAvatarChange();
    void onEditNickName();
    void onChangeCallback();
    void onOpenGiftBox();
    void onUpdateContent();

    int getPageEpisode() const { return pageEpisode; }
    engine::Node* getPageNode() const { return pageNode.get(); }
    engine::Node* getPageChild(int tag) const;
    SpriteButton* getLeftArrow() const { return leftArrow.get(); }
    SpriteButton* getRightArrow() const { return rightArrow.get(); }
    SpriteButton* getGiftButton() const;
    engine::Label* getNameLabel() const;
    TextBox* getText(int tag) const;
    // How many of the shown city's landmarks were collected.
    int getCollectedCount() const { return collected; }

    // "Mar." and "05" from "2019-03-05"; empty when the date has not three parts.
    struct StampDate {
        std::string day;
        std::string year;
    };
    static StampDate stampDate(const std::string& date);

    PassPort() = default;

  private:
    void fillPhoto();
    void addStamp(const std::string& path, const std::string& date, float x, float y, float dateX,
                  int stampTag, int dayTag, int yearTag);
    // The profile screens and the tutorial over this popup; the tutorial is null until it is
    // part of the game, and the step is skipped.
    static engine::RefPtr<BasePopup> makeChangeProfile();
    static engine::RefPtr<BasePopup> makeChangeNickName();
    static engine::RefPtr<engine::Node> makeTutorial(int episode);

    int pageEpisode = 1;
    int collected = 0;
    engine::RefPtr<engine::Node> pageNode;
    engine::RefPtr<SpriteButton> leftArrow;
    engine::RefPtr<SpriteButton> rightArrow;
    engine::RefPtr<engine::ClippingNode> photoNode;
};
