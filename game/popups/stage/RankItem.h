#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

struct StageUserInfo;
class TextBox;

// One row of the result's ranking: rank, stamp and stars by the participant's finds, name,
// points and face. It copies what it shows, so the row outlives the match list.
class RankItem : public engine::Node {
  public:
    static constexpr int TAG_BACKGROUND = 1;
    static constexpr int TAG_RANK = 2;
    static constexpr int TAG_STAMP = 3;
    static constexpr int TAG_NAME = 4;
    static constexpr int TAG_POINTS = 5;
    static constexpr int TAG_RING = 6;
    static constexpr int TAG_PHOTO = 7;
    // Star i is tagged TAG_STAR + i.
    static constexpr int TAG_STAR = 10;

    static engine::RefPtr<RankItem> create(const StageUserInfo& participant, int rank,
                                           bool hideStars);
    bool initWithParams(const StageUserInfo& participant, int rank, bool hideStars);
    std::string getClassName() const override { return "RankItem"; }
    void onEnter() override;

    const std::string& getUseridx() const { return useridx; }
    bool isMine() const { return mine; }

    RankItem() = default;

  private:
    std::string useridx;
    std::string picture;
    int avatartype = 0;
    bool mine = false;
    bool photoAdded = false;
};
