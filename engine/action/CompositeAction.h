#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/ActionInterval.h"
#include "engine/action/FiniteTimeAction.h"

namespace engine {

// What an action made of a list of finite parts shares: taking the parts in, and copying or
// reversing them for a new action of the same kind.
class CompositeAction : public ActionInterval {
  public:
    std::size_t getActionCount() const { return _actions.size(); }

  protected:
    template <class Part>
    static std::vector<Action*> rawParts(const std::vector<RefPtr<Part>>& actions) {
        return std::vector<Action*>(actions.begin(), actions.end());
    }

    // Keeps the parts, null entries skipped; false when nothing is left or a part is not
    // finite.
    bool takeParts(const std::vector<Action*>& actions);
    std::vector<RefPtr<Action>> cloneParts() const;
    // Every part reversed, last first when asked; empty when a part has no reverse.
    std::optional<std::vector<RefPtr<Action>>> reverseParts(bool lastFirst) const;

    std::vector<RefPtr<FiniteTimeAction>> _actions;
    float _total = 0.f;
    unsigned _run = 0;  // bumped on every start, to notice restarts from inside a part
};

// The factories of one kind of composite; Self provides `initWithActions` and makes this a
// friend.
template <class Self>
class CompositeActionOf : public CompositeAction {
  public:
    // Null entries are skipped; null when nothing is left or an entry is not finite (a
    // RepeatForever).
    template <class... Actions>
    requires(sizeof...(Actions) > 0 && (std::convertible_to<Actions, Action*> &&
                                        ...)) static RefPtr<Self> create(Actions&&... actions) {
        return createFrom({static_cast<Action*>(actions)...});
    }
    static RefPtr<Self> create(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
        return createFrom(rawParts(actions));
    }
    static RefPtr<Self> create(const std::vector<RefPtr<Action>>& actions) {
        return createFrom(rawParts(actions));
    }

  private:
    static RefPtr<Self> createFrom(const std::vector<Action*>& actions) {
        return createWith(&Self::initWithActions, actions);
    }
};

}  // namespace engine
