#pragma once

#include <cstdint>

#include "engine/action/Action.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

// Changes the target's colour from its colour when started to a fixed one.
class TintTo : public ActionInterval {
  public:
    static RefPtr<TintTo> create(float duration, const Color3B& color);
    static RefPtr<TintTo> create(float duration, std::uint8_t red, std::uint8_t green,
                                 std::uint8_t blue);
    bool initWithDuration(float duration, const Color3B& color);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Color3B _from;
    Color3B _to;
};

}  // namespace engine
