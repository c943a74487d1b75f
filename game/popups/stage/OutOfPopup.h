#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "net/NetworkRequest.h"
#include "ui/BasePopup.h"
#include "ui/PopupType.h"

class SpriteButton;
class TextBox;

// The time-over popup (kind 8) of a landmark stage: one more chance for gems or, outside the
// Amazon store, for a rewarded video. It closes with value = the stage, extra = the flag it
// was made with and flag set once the chance is paid; the close button hands no result.
class OutOfPopup : public BasePopup {
  public:
    static constexpr char ONE_MORE_KEY[] = "k_5ab50654c79a5";
    static constexpr char VIDEO_PLACEMENT[] = "rewarded_video";

    static constexpr int TAG_FRAME = 1;
    static constexpr int TAG_CONTENT = 2;
    // Inside the content node.
    static constexpr int TAG_TITLE = 1;
    static constexpr int TAG_MESSAGE = 2;
    static constexpr int TAG_GEM_BUTTON = 3;
    static constexpr int TAG_WATCH_BUTTON = 4;
    static constexpr int TAG_GEM_COUNT = 5;
    static constexpr int TAG_CLOSE = 6;

    static engine::RefPtr<OutOfPopup> create(int kind, int stage, bool flag);
    bool initWithParams(int kind, int stage, bool flag);
    std::string getClassName() const override { return "OutOfPopup"; }

    void onGoldBuyHandler(const std::string& key);
    void onWatchAdHandler(const std::string& key);
    // The one more chance was paid with gems.
    void onBuyCallbackHandler();
    void onRewardCallbackHandler(bool rewarded);
    void onAdsItemHandler(bool success, rapidjson::Document& answer);
    // Shows the player's gems again.
    void onBuyGoldUpdate();

    int getKind() const { return kind; }
    engine::Node* getContentNode() const { return contentNode; }
    SpriteButton* getButton(int tag) const;
    TextBox* getGemCount() const { return gemCount; }

    OutOfPopup() = default;

  private:
    void createTimeOver();
    void addOffer();

    int stage = 0;
    bool flag = false;
    int kind = 0;
    engine::Node* contentNode = nullptr;
    TextBox* gemCount = nullptr;
};
