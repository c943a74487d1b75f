#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

#include "engine/action/CompositeAction.h"

namespace engine {

// Plays finite actions together on one target; it lasts as long as the longest. Shorter
// parts end at their own time and then leave the target alone.
class Spawn : public CompositeAction {
  public:
    // Null entries are skipped; null when nothing is left or an entry is not finite.
    template <class... Actions>
    requires(sizeof...(Actions) > 0 && (std::convertible_to<Actions, Action*> &&
                                        ...)) static RefPtr<Spawn> create(Actions&&... actions) {
        return createFrom({static_cast<Action*>(actions)...});
    }
    static RefPtr<Spawn> create(const std::vector<RefPtr<FiniteTimeAction>>& actions);
    static RefPtr<Spawn> create(const std::vector<RefPtr<Action>>& actions);

    RefPtr<Action> clone() const override;
    // Every part reversed; null when a part has no reverse.
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    static RefPtr<Spawn> createFrom(const std::vector<Action*>& actions);
    bool initWithActions(const std::vector<Action*>& actions);

    std::vector<bool> _ended;  // parts played to their end and stopped in this run
};

}  // namespace engine
