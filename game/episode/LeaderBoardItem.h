#pragma once

#include <string>

#include "data/WeeklyRankInfo.h"
#include "engine/base/Ref.h"
#include "ui/ListViewItem.h"

namespace engine {
class Label;
}

// One row of the weekly ranking: rank badge, name and points; the photo is added the first
// time the row comes into view.
class LeaderBoardItem : public ListViewItem {
  public:
    static constexpr int TAG_BACKGROUND = 1;
    static constexpr int TAG_BADGE = 2;
    static constexpr int TAG_RANK = 3;
    static constexpr int TAG_NAME = 4;
    static constexpr int TAG_POINTS = 5;
    static constexpr int TAG_PHOTO = 6;

    static engine::RefPtr<LeaderBoardItem> create(const WeeklyRankInfo& info);
    bool initWithParams(const WeeklyRankInfo& info);
    std::string getClassName() const override { return "LeaderBoardItem"; }
    void onInit() override;

    // The medal of places 1 to 3; empty for others.
    static std::string medalPath(int place);
    // The row's name label in the system font.
    static engine::RefPtr<engine::Label> nameLabel(const std::string& name, float width);

    bool isOwnRow() const { return ownRow; }
    engine::Node* getHolder() const { return holder.get(); }

    LeaderBoardItem() = default;

  private:
    engine::RefPtr<engine::Node> holder;
    int avatarType = 0;
    std::string photoUrl;
    bool ownRow = false;
};
