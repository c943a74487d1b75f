#pragma once

#include <string>

#include "engine/scene/Node.h"

// The hint item's badge: "free", the hint count, or a plus sign when none are left.
class IngameItemCount : public engine::Node {
  public:
    static engine::RefPtr<IngameItemCount> create(int count, bool isFree);
    bool initWithParams(int count, bool isFree);
    std::string getClassName() const override { return "IngameItemCount"; }

    void onUpdate(int count);
    int getCount() const { return count; }

    IngameItemCount() = default;

  private:
    int count = 0;
    bool isFree = false;
    engine::RefPtr<engine::Node> contentNode;
};
