#pragma once

#include "engine/action/ScaleTo.h"

namespace engine {

// Multiplies the target's scale, as it is when started, by the given factors.
class ScaleBy : public ScaleTo {
  public:
    static RefPtr<ScaleBy> create(float duration, float factor);
    static RefPtr<ScaleBy> create(float duration, float factorX, float factorY);

    RefPtr<Action> clone() const override;
    // Null when a factor is zero: nothing scales back from nothing.
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;

  private:
    float _factorX = 1.f;
    float _factorY = 1.f;
};

}  // namespace engine
