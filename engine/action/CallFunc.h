#pragma once

#include <functional>

#include "engine/action/Action.h"
#include "engine/action/ActionInstant.h"

namespace engine {

// Calls a function once, at its point in a sequence.
class CallFunc : public ActionInstant {
  public:
    // Null when the function is empty.
    static RefPtr<CallFunc> create(std::function<void()> function);
    bool initWithFunction(std::function<void()> function);

    RefPtr<Action> clone() const override;
    // A call is a moment, so played backwards it is the same call.
    RefPtr<Action> reverse() const override;
    void update(float t) override;

  private:
    std::function<void()> _function;
};

}  // namespace engine
