#pragma once

#include <cstdint>

#include "engine/action/Action.h"
#include "engine/action/ActionInterval.h"

namespace engine {

// Changes the target's opacity from its value when started to a fixed one.
class FadeTo : public ActionInterval {
  public:
    static RefPtr<FadeTo> create(float duration, std::uint8_t opacity);
    bool initWithDuration(float duration, std::uint8_t opacity);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    std::uint8_t _from = 255;
    std::uint8_t _to = 255;
};

}  // namespace engine
