#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class TextBox;
struct StageUserInfo;

// One participant's row of the in-stage ranking: photo, find count and rank icon.
class UserRankItem : public engine::Node {
  public:
    static engine::RefPtr<UserRankItem> create(std::shared_ptr<StageUserInfo> info);
    bool initWithParams(std::shared_ptr<StageUserInfo> info);
    std::string getClassName() const override { return "UserRankItem"; }

    // Replays the participant's next recorded find once its time is below `seconds`; true
    // when one was consumed.
    bool updatePoint(int seconds);
    // The player found a difference.
    void updateMyPoint();
    void updateRank(int rank);

    StageUserInfo* getInfo() const { return info.get(); }
    const std::shared_ptr<StageUserInfo>& getSharedInfo() const { return info; }
    TextBox* getCountText() const { return countText.get(); }
    int getRank() const { return rank; }

    UserRankItem() = default;

  private:
    void showPoint();

    std::shared_ptr<StageUserInfo> info;
    engine::RefPtr<TextBox> countText;
    engine::RefPtr<engine::Sprite> rankIcon;
    int rank = 1;
};
