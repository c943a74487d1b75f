#pragma once

#include "engine/action/Action.h"
#include "engine/action/ActionInterval.h"

namespace engine {

// Does nothing for a while; the spacer of sequences.
class DelayTime : public ActionInterval {
  public:
    static RefPtr<DelayTime> create(float duration);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
};

}  // namespace engine
