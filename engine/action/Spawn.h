#pragma once

#include <cstddef>
#include <vector>

#include "engine/action/CompositeAction.h"

namespace engine {

// Plays finite actions together on one target; it lasts as long as the longest. Shorter
// parts end at their own time and then leave the target alone.
class Spawn : public CompositeActionOf<Spawn> {
  public:
    RefPtr<Action> clone() const override;
    // Every part reversed; null when a part has no reverse.
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    friend class CompositeActionOf<Spawn>;

    bool initWithActions(const std::vector<Action*>& actions);

    std::vector<bool> _ended;  // parts played to their end and stopped in this run
};

}  // namespace engine
