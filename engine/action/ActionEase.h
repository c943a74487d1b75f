#pragma once

#include "engine/action/Action.h"
#include "engine/action/ActionInterval.h"

namespace engine {

// Plays a timed action along an easing curve instead of evenly. The curve's ends are kept
// exact, so an eased move still lands exactly on its end.
class ActionEase : public ActionInterval {
  public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ActionInterval* getInnerAction() const { return _inner; }
    // The eased progress for progress t.
    virtual float ease(float t) const = 0;

  protected:
    // False when the action is null or not a timed one.
    bool initWithAction(Action* action);

    RefPtr<ActionInterval> _inner;
};

// An easing curve with a rate parameter.
class EaseRateAction : public ActionEase {
  public:
    float getRate() const { return _rate; }

  protected:
    bool initWithAction(Action* action, float rate);

    float _rate = 1.f;
};

}  // namespace engine
