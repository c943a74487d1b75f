/*
 * Filters a raw list into counted references to finite parts, then builds new lists of copies or
 * reverses that can be fed to another composite.
 */
#include "engine/action/CompositeAction.h"

namespace engine {

bool CompositeAction::takeParts(const std::vector<Action*>& actions) {
    _actions.clear();
    for (Action* action : actions) {
        if (!action) {
            continue;
        }
        auto* finite = dynamic_cast<FiniteTimeAction*>(action);
        if (!finite) {
            // Parts accepted before this one stay in _actions, so a failed call leaves a partial
            // list.
            return false;
        }
        _actions.emplace_back(finite);
    }
    return !_actions.empty();
}

std::vector<RefPtr<Action>> CompositeAction::cloneParts() const {
    std::vector<RefPtr<Action>> copies;
    copies.reserve(_actions.size());
    for (const auto& action : _actions) {
        copies.push_back(action->clone());
    }
    return copies;
}

std::optional<std::vector<RefPtr<Action>>> CompositeAction::reverseParts(bool lastFirst) const {
    std::vector<RefPtr<Action>> reversed;
    reversed.reserve(_actions.size());
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        // With three parts and lastFirst set, i = 0 picks index 2 and i = 2 picks index 0;
        // otherwise the order is kept.
        RefPtr<Action> back = _actions[lastFirst ? _actions.size() - 1 - i : i]->reverse();
        if (!back) {
            return std::nullopt;
        }
        reversed.push_back(std::move(back));
    }
    return reversed;
}

}  // namespace engine
