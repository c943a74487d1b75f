#pragma once

#include <rapidjson/fwd.h>

#include "data/WeeklyRankInfo.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "ui/TextBox.h"

class ListScrollView;

namespace engine {
class Touch;
}

// The weekly tournament column that slides in from the right over the dimmed map: this week's
// ranking (fetched on the first opening in the scene) with the player's own entry and row,
// last week's top three from the profile, and the time left in the week.
class LeaderBoard : public engine::Layer {
  public:
    static constexpr float PANEL_WIDTH = 320.f;
    static constexpr float SLIDE_TIME = 0.3f;
    static constexpr int ROW_HEIGHT = 50;
    static constexpr int LIST_HEIGHT = 300;
    static constexpr int TAG_MY_ENTRY = 20;
    static constexpr int TAG_LIST = 21;
    static constexpr int TAG_FIRST_TOP_RANK = 30;
    // The countdown follows the clock only in the week's last 48 hours.
    static constexpr int LAST_HOURS_SECONDS = 172799;

    static engine::RefPtr<LeaderBoard> create();
    bool init() override;
    std::string getClassName() const override { return "LeaderBoard"; }
    void onEnter() override;
    void update(float dt) override;

    void onOpen();
    void moveComplete();
    void onMyLeaderBoard();
    void getLeaderBoard();
    void onLeaderBoardList(bool ok, rapidjson::Document& answer);
    engine::RefPtr<engine::Node> getCreateTopRank(int place, const WeeklyRankInfo& info);

    bool isOpen() const { return open; }
    bool isLoaded() const { return loaded; }
    engine::Node* getPanel() const { return panel.get(); }
    engine::LayerColor* getDimLayer() const { return dimLayer.get(); }
    TextBox* getCountdown() const { return countdown.get(); }
    ListScrollView* getList() const;

    LeaderBoard() = default;

  private:
    float screenWidth() const;
    float safeLeft() const;
    bool outsidePanel(engine::Touch* touch) const;
    bool onTouchBegan(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    engine::RefPtr<engine::LayerColor> dimLayer;
    engine::RefPtr<engine::Node> panel;
    engine::RefPtr<TextBox> countdown;
    bool touchOutside = false;
    bool open = false;
    bool loaded = false;
    bool listening = false;
};
