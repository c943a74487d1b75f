#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

// One day's field of the stamp card: still to come (a grey reward), claimed (stamped), or
// today's (its amount and a stamp that drops in).
class DailyStampItem : public engine::Node {
  public:
    static constexpr int STATE_CLAIMED = 0;
    static constexpr int STATE_TODAY = 1;
    static constexpr int TAG_REWARD = 1;
    static constexpr int TAG_DAY = 2;
    static constexpr int TAG_AMOUNT = 3;
    static constexpr int TAG_STAMP = 4;
    static constexpr float STAMP_TIME = 0.3f;

    static engine::RefPtr<DailyStampItem> create(int day);
    bool initWithParams(int day);
    std::string getClassName() const override { return "DailyStampItem"; }

    // Redraws the field; an amount below 1 shows the reward table's.
    void onUpdate(int state, int amount);
    // The reward picture of this day: a gem, or a hint a little smaller.
    engine::RefPtr<engine::Node> getDailyItem() const;

    int getDay() const { return day; }
    engine::Node* getContainer() const { return container.get(); }
    // The claimed and today's fields carry a day label: "Day 3".
    static std::string getDayText(int day);

    DailyStampItem() = default;

  private:
    int day = 1;
    engine::RefPtr<engine::Node> container;
};
