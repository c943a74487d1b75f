#pragma once

#include <string>

#include "engine/scene/Node.h"

// Which of the five steps is showing: cleared, current (with its number) and still to come.
class StepPanel : public engine::Node {
  public:
    static engine::RefPtr<StepPanel> create();
    bool init() override;
    std::string getClassName() const override { return "StepPanel"; }

    void onUpdate(int step);

    engine::Node* getRow() const { return row.get(); }

    StepPanel() = default;

  private:
    engine::RefPtr<engine::Node> row;
};
