#pragma once

#include <string>

#include <rapidjson/fwd.h>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"
#include "ui/PopupType.h"

class SpriteButton;
class TextBox;

// A gift the operators prepared (kind 12, by its index) or the welcome-back gift (kind 13):
// the server describes it, the receive button claims it, and the counters the server answers
// with are applied at once; a gem gift then flies to the gem counter.
class ItemGift : public BasePopup {
  public:
    static constexpr int TAG_TITLE = 1;
    static constexpr int TAG_MESSAGE = 2;
    static constexpr int TAG_RECEIVE = 3;
    static constexpr int TAG_CHARACTER = 4;
    static constexpr int TAG_ITEM = 5;
    static constexpr int TAG_FLYING = 6;
    static constexpr int ITEM_TAG_PICTURE = 1;
    static constexpr int ITEM_TAG_COUNT = 2;
    static constexpr float FLY_TIME = 1.f;

    static engine::RefPtr<ItemGift> create(int kind, const std::string& giftIndex);
    bool initWithParams(int kind, const std::string& giftIndex);
    std::string getClassName() const override { return "ItemGift"; }
    void onEnter() override;

    void requestAdminGift();
    void createContent();
    void createAdminGift(bool ok, rapidjson::Document& response);
    // The gift's plate with its picture; hints also show their count. `subkind` is not used.
    static engine::RefPtr<engine::Node> getItem(int kind, int subkind, int amount);
    void onReceiveAdminGift();
    void onReceiveCompleted(bool ok, rapidjson::Document& response);
    void onMoveComplete();

    int getKind() const { return kind; }
    const std::string& getGiftIndex() const { return giftIndex; }
    TextBox* getTitle() const { return title.get(); }
    TextBox* getMessage() const { return message.get(); }
    SpriteButton* getReceiveButton() const { return receiveButton.get(); }

    ItemGift() = default;

  private:
    void fill(const rapidjson::Value& gift, bool welcome);
    void flyGem();

    int kind = POPUP_ADMIN_GIFT;
    std::string giftIndex;
    bool requested = false;
    engine::RefPtr<TextBox> title;
    engine::RefPtr<TextBox> message;
    engine::RefPtr<SpriteButton> receiveButton;
};
