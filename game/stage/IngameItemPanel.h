/*
 * Declares a thin wrapper whose recommend calls pass straight to the item it holds.
 */
#pragma once

#include <string>

#include "engine/scene/Node.h"

class IngameItem;

// Holds the stage's one item, the hint.
class IngameItemPanel : public engine::Node {
  public:
    static engine::RefPtr<IngameItemPanel> create();
    bool init() override;
    std::string getClassName() const override { return "IngameItemPanel"; }

    void onItemRecommend();
    void onUnItemRecommend();
    IngameItem* getItem() const { return item.get(); }

    IngameItemPanel() = default;

  private:
    // Set by init(), which fails when the item can't be made.
    engine::RefPtr<IngameItem> item;
};
