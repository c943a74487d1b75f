#include "engine/action/Sequence.h"

#include <algorithm>

namespace engine {

RefPtr<Sequence> Sequence::create(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<Action*> raw(actions.begin(), actions.end());
    return createFrom(raw);
}

RefPtr<Sequence> Sequence::create(const std::vector<RefPtr<Action>>& actions) {
    std::vector<Action*> raw(actions.begin(), actions.end());
    return createFrom(raw);
}

RefPtr<Sequence> Sequence::createFrom(const std::vector<Action*>& actions) {
    return createWith(&Sequence::initWithActions, actions);
}

bool Sequence::initWithActions(const std::vector<Action*>& actions) {
    _actions.clear();
    _ends.clear();
    float total = 0.f;
    for (Action* action : actions) {
        if (!action) {
            continue;
        }
        auto* finite = dynamic_cast<FiniteTimeAction*>(action);
        if (!finite) {
            return false;
        }
        total += std::max(finite->getDuration(), 0.f);
        _actions.emplace_back(finite);
        _ends.push_back(total);
    }
    if (_actions.empty()) {
        return false;
    }
    _total = total;
    return ActionInterval::initWithDuration(total);
}

RefPtr<Action> Sequence::clone() const {
    std::vector<RefPtr<Action>> copies;
    copies.reserve(_actions.size());
    for (const auto& action : _actions) {
        copies.push_back(action->clone());
    }
    return Sequence::create(copies);
}

RefPtr<Action> Sequence::reverse() const {
    std::vector<RefPtr<Action>> reversed;
    reversed.reserve(_actions.size());
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        RefPtr<Action> back = (*it)->reverse();
        if (!back) {
            return nullptr;
        }
        reversed.push_back(std::move(back));
    }
    return Sequence::create(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _active = false;
    _reached = 0;
    ++_run;
}

void Sequence::stop() {
    if (_active && _current < _actions.size()) {
        _active = false;
        _actions[_current]->stop();
    }
    ActionInterval::stop();
}

void Sequence::enter(std::size_t i) {
    if (i >= _reached) {
        _actions[i]->startWithTarget(_target);
        _reached = i + 1;
    } else {
        _actions[i]->setTarget(_target);
    }
    _active = true;
}

bool Sequence::finish(std::size_t i, unsigned run) {
    if (isMoment(i)) {
        // An instant happens once per run, even if the curve passes it again.
        if (i < _reached) {
            return true;
        }
        _actions[i]->startWithTarget(_target);
        _reached = i + 1;
    } else if (!_active) {
        enter(i);
    }
    _active = true;
    _actions[i]->update(1.f);
    if (run != _run || !_target) {
        return false;
    }
    _active = false;
    _actions[i]->stop();
    return true;
}

void Sequence::update(float t) {
    if (!_target) {
        return;
    }
    const unsigned run = _run;
    const float time = t * _total;
    const std::size_t count = _actions.size();

    // An eased curve can turn back into an earlier part.
    while (_current > 0 && time < startOf(_current) - TIME_SLACK) {
        if (_active && _current < count) {
            _active = false;
            _actions[_current]->update(0.f);
            _actions[_current]->stop();
        }
        --_current;
        if (!isMoment(_current)) {
            enter(_current);
        }
    }

    while (_current < count && time >= _ends[_current] - TIME_SLACK) {
        if (_current + 1 == count && t != 1.f && !isMoment(_current)) {
            break;  // the last part ends with us; past the end an eased curve overshoots
        }
        if (!finish(_current, run)) {
            return;
        }
        ++_current;
    }

    if (_current < count && !isMoment(_current)) {
        if (!_active) {
            enter(_current);
        }
        const float start = startOf(_current);
        float local = (time - start) / _actions[_current]->getDuration();
        if (local < 0.f && time > start - TIME_SLACK) {
            local = 0.f;  // just entered; do not step back by the slack
        }
        _actions[_current]->update(local);
    }
}

}  // namespace engine
