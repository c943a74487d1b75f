/*
 * Forwards a node's actions, timed callbacks and listener pausing to the director's shared
 * managers, with the node itself as the target. Nothing is stored here: entries are found again by
 * the node's pointer, narrowed by a tag or a string key. Whatever starts while the node is not
 * running is handed over as paused, and resume() releases actions, callbacks and listeners
 * together.
 */
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Scheduler.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

Scheduler& Node::scheduler() const {
    return *Director::getInstance()->getScheduler();
}
ActionManager& Node::actionManager() const {
    return *Director::getInstance()->getActionManager();
}
EventDispatcher& Node::eventDispatcher() const {
    return *Director::getInstance()->getEventDispatcher();
}

// --- actions and schedules --------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        return nullptr;
    }
    actionManager().addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() {
    actionManager().removeAllActionsFromTarget(this);
}
// Goes by the action alone: the node is not passed on, unlike in the calls by tag.
void Node::stopAction(Action* action) {
    actionManager().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    actionManager().removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    actionManager().removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return actionManager().getActionByTag(tag, this);
}
std::size_t Node::getNumberOfRunningActions() const {
    return actionManager().getNumberOfRunningActionsInTarget(this);
}

// The callback holds a bare pointer to the node and does not keep it alive, so the entry must be
// removed before the node is destroyed.
void Node::scheduleUpdate(int priority) {
    scheduler().scheduleUpdate([this](float dt) { update(dt); }, this, priority, !_running);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, !_running, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat,
                    float delay, const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, !_running, key);
}

// Interval 0 and repeat 0 leave the delay as the one timing value: a single call with no repeats
// after it.
void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    scheduler().schedule(std::move(callback), this, 0.f, 0, delay, !_running, key);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(key, this);
}
void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}
bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(key, this);
}

// Leaves _running as it is, so an action or callback added to a running node after pause() is
// still handed over as not paused.
void Node::pause() {
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
    eventDispatcher().pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
    eventDispatcher().resumeEventListenersForTarget(this);
}

}  // namespace engine
