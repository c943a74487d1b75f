#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}
struct StageUserInfo;

// One seat of the match lobby: a spinner and "waiting" until a participant takes it, then
// the participant's face in its ring and short name.
class UserItem : public engine::Node {
  public:
    static constexpr int TAG_BACKGROUND = 1;
    static constexpr int TAG_HOLDER = 2;
    static constexpr int TAG_LABEL = 3;
    // Inside the holder.
    static constexpr int TAG_SPINNER = 1;
    static constexpr int TAG_RING = 2;
    static constexpr int TAG_PHOTO = 3;

    static engine::RefPtr<UserItem> create();
    bool init() override;
    std::string getClassName() const override { return "UserItem"; }

    // Shows the participant; the same one again changes nothing.
    void onUpdateInfo(const StageUserInfo& info);

    const std::string& getUseridx() const { return useridx; }
    engine::Node* getHolder() const { return holder; }
    engine::Label* getLabel() const { return label; }
    // How often a participant was drawn into the seat.
    int getBuildCount() const { return builds; }

    UserItem() = default;

  private:
    engine::Node* holder = nullptr;
    engine::Label* label = nullptr;
    std::string useridx;
    int builds = 0;
};
