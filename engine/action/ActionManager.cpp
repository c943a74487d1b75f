/*
 * Runs actions on nodes, with one entry per target, found through a map and stepped in the order
 * the entries were made. While update() runs, _locked is set and removals only empty slots or flag
 * entries, so the loop's indexes and pointers stay valid. purgeRemoved() then closes the gaps and
 * deletes entries left without actions. Outside the loop a removal purges at once.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = _entries.find(target);
    return it == _entries.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        return;
    }
    Entry* entry = find(target);
    if (!entry) {
        // The paused argument counts only here; adding to an existing entry keeps that target's
        // current state.
        entry = new Entry{target, {}, paused, false};
        _entries[target] = entry;
        _order.push_back(entry);
    }
    entry->removed = false;
    entry->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->getOriginalTarget()) {
        return;
    }
    // Looked up by the original target, because stop() clears the current one.
    Entry* entry = find(action->getOriginalTarget());
    if (!entry) {
        return;
    }
    for (RefPtr<Action>& slot : entry->actions) {
        if (slot.get() == action) {
            // Keep the slot until the frame's loop is done with it; drop it now otherwise.
            RefPtr<Action> keep = std::move(slot);
            keep->stop();
            break;
        }
    }
    if (!_locked) {
        purgeRemoved();
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = getActionByTag(tag, target)) {
        removeAction(action);
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* entry = find(target);
    // INVALID_TAG is the default tag, so matching it would stop the untagged actions.
    if (!entry || tag == Action::INVALID_TAG) {
        return;
    }
    for (RefPtr<Action>& slot : entry->actions) {
        if (slot && slot->getTag() == tag) {
            // The slot is emptied before stop() runs, and keep holds the action alive through the
            // call.
            RefPtr<Action> keep = std::move(slot);
            keep->stop();
        }
    }
    if (!_locked) {
        purgeRemoved();
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) {
        return;
    }
    for (RefPtr<Action>& slot : entry->actions) {
        if (slot) {
            RefPtr<Action> keep = std::move(slot);
            keep->stop();
        }
    }
    // Makes update() leave this target's loop early, or skip the target if not yet reached.
    entry->removed = true;
    if (!_locked) {
        purgeRemoved();
    }
}

void ActionManager::removeAllActions() {
    // The targets are copied first because a removal may purge, which shrinks _order and deletes
    // entries.
    std::vector<Node*> targets;
    targets.reserve(_order.size());
    for (Entry* e : _order) {
        targets.push_back(e->target);
    }
    for (Node* t : targets) {
        removeAllActionsFromTarget(t);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = find(target);
    if (!entry || tag == Action::INVALID_TAG) {
        return nullptr;
    }
    for (const RefPtr<Action>& slot : entry->actions) {
        if (slot && slot->getTag() == tag) {
            return slot.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    if (!entry) {
        return 0;
    }
    // Slots emptied during update() stay in the list until the purge, so they are not counted.
    return static_cast<std::size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(),
                      [](const RefPtr<Action>& a) { return a.get() != nullptr; }));
}

// Without an entry this does nothing, so a pause before the first action is not remembered.
void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = find(target)) {
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) {
        entry->paused = false;
    }
}

void ActionManager::update(float dt) {
    _locked = true;
    // Targets added during the loop start stepping next frame.
    std::size_t count = _order.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* entry = _order[i];
        if (entry->paused || entry->removed) {
            continue;
        }
        // Actions added to this target during the loop also wait for the next frame.
        std::size_t actions = entry->actions.size();
        for (std::size_t j = 0; j < actions && !entry->removed; ++j) {
            // Holds its own reference, since the step may remove this very action.
            RefPtr<Action> action = entry->actions[j];
            if (!action) {
                continue;
            }
            action->step(dt);
            // If the step removed the action, its slot no longer matches and stop() has already
            // run, so it is not stopped twice.
            if (action->isDone() && entry->actions[j].get() == action.get()) {
                entry->actions[j].reset();
                action->stop();
            }
        }
    }
    _locked = false;
    purgeRemoved();
}

// Must not run inside the loop of update(). Slots [A, empty, B] become [A, B]; an entry with no
// actions left is deleted along with its paused state.
void ActionManager::purgeRemoved() {
    auto end = std::remove_if(_order.begin(), _order.end(), [this](Entry* e) {
        std::erase_if(e->actions, [](const RefPtr<Action>& a) { return !a; });
        if (e->actions.empty()) {
            _entries.erase(e->target);
            delete e;
            return true;
        }
        return false;
    });
    _order.erase(end, _order.end());
}

}  // namespace engine
