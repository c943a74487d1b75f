#include "engine/action/Spawn.h"

#include <algorithm>

namespace engine {

RefPtr<Spawn> Spawn::create(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<Action*> raw(actions.begin(), actions.end());
    return createFrom(raw);
}

RefPtr<Spawn> Spawn::create(const std::vector<RefPtr<Action>>& actions) {
    std::vector<Action*> raw(actions.begin(), actions.end());
    return createFrom(raw);
}

RefPtr<Spawn> Spawn::createFrom(const std::vector<Action*>& actions) {
    return createWith(&Spawn::initWithActions, actions);
}

bool Spawn::initWithActions(const std::vector<Action*>& actions) {
    _actions.clear();
    float total = 0.f;
    for (Action* action : actions) {
        if (!action) {
            continue;
        }
        auto* finite = dynamic_cast<FiniteTimeAction*>(action);
        if (!finite) {
            return false;
        }
        total = std::max(total, finite->getDuration());
        _actions.emplace_back(finite);
    }
    if (_actions.empty()) {
        return false;
    }
    _total = total;
    _ended.assign(_actions.size(), false);
    return ActionInterval::initWithDuration(total);
}

RefPtr<Action> Spawn::clone() const {
    std::vector<RefPtr<Action>> copies;
    copies.reserve(_actions.size());
    for (const auto& action : _actions) {
        copies.push_back(action->clone());
    }
    return Spawn::create(copies);
}

RefPtr<Action> Spawn::reverse() const {
    std::vector<RefPtr<Action>> reversed;
    reversed.reserve(_actions.size());
    for (const auto& action : _actions) {
        RefPtr<Action> back = action->reverse();
        if (!back) {
            return nullptr;
        }
        reversed.push_back(std::move(back));
    }
    return Spawn::create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++_run;
    const unsigned run = _run;
    _ended.assign(_actions.size(), false);
    for (const auto& action : _actions) {
        action->startWithTarget(target);
        if (run != _run) {
            return;
        }
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (!_ended[i]) {
            _ended[i] = true;
            _actions[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    if (!_target) {
        return;
    }
    const unsigned run = _run;
    const float time = t * _total;
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (_ended[i]) {
            continue;
        }
        FiniteTimeAction* action = _actions[i];
        const float duration = action->getDuration();
        if (duration > 0.f && duration >= _total) {
            // The longest parts follow our own progress, overshoot of eased curves included.
            action->update(t);
        } else if (time >= duration - TIME_SLACK) {
            action->update(1.f);
            if (run != _run || !_target) {
                return;
            }
            _ended[i] = true;
            action->stop();
        } else if (duration > 0.f) {
            action->update(time / duration);
        }
        if (run != _run || !_target) {
            return;
        }
    }
}

}  // namespace engine
