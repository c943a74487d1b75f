#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

struct StageUserInfo;
class TextBox;

// The base of the match lobby and the stage result: the stage it is about, and the result
// page's frames, title and ranking.
class StagePopup : public BasePopup {
  public:
    static constexpr int TAG_TITLE = 100;
    static constexpr int TAG_RANK_TITLE = 101;
    static constexpr int TAG_CLOSE = 102;
    static constexpr int TAG_NO_RANKING = 103;
    static constexpr int TAG_INVITE = 104;
    // Ranking row i is tagged TAG_RANK_ROW + i.
    static constexpr int TAG_RANK_ROW = 110;

    std::string getClassName() const override { return "StagePopup"; }

    // The two frames, the title and the ranking page of the result.
    void addBg();
    // One row per participant, in the order given; a note when there is none.
    void addRankList(const std::vector<std::shared_ptr<StageUserInfo>>& list);
    void onInviteHandler();
    virtual void addItem() {}
    virtual std::string getUseItem() { return ""; }

    int getStage() const { return stage; }
    bool isLandmark() const { return landmark; }
    TextBox* getTitle() const;
    // "popup_title_stage" with the stage number.
    static std::string titleOf(int stageNumber);

  protected:
    bool initStagePopup(int stageNumber, bool isLandmark);

    int stage = 0;
    bool landmark = false;
};
