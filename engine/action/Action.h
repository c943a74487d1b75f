#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. An action is started on one target at a time;
// `clone` gives a fresh copy to run elsewhere.
class Action : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    virtual RefPtr<Action> clone() const = 0;
    // The same change played backwards, or null when it has none.
    virtual RefPtr<Action> reverse() const { return nullptr; }

    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is removed, even early.
    virtual void stop();
    virtual bool isDone() const { return true; }
    // One frame's worth: dt in seconds.
    virtual void step(float dt) = 0;
    // Applies progress t in [0, 1].
    virtual void update(float /*t*/) {}

    Node* getTarget() const { return _target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setTarget(Node* target) { _target = target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

  protected:
    Action() = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

}  // namespace engine
