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

// An action with a length in seconds.
class FiniteTimeAction : public Action {
  public:
    // Frame times in float add up a hair short of round durations (60 steps of 1/60 s fall
    // short of 1 s); a point in time this close counts as reached.
    static constexpr float TIME_SLACK = 1e-5f;

    float getDuration() const { return _duration; }
    void setDuration(float seconds) { _duration = seconds; }

  protected:
    float _duration = 0.f;
};

// A finite action that spreads update(0..1) over its duration.
class ActionInterval : public FiniteTimeAction {
  public:
    bool initWithDuration(float seconds);

    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    float getElapsed() const { return static_cast<float>(_elapsed); }

  protected:
    double _elapsed = 0.0;
    bool _firstTick = true;
    bool _done = false;
};

// A finite action that does its whole change at once.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return _done; }
    void step(float dt) override;

  protected:
    bool _done = false;
};

}  // namespace engine
