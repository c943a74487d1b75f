#pragma once

#include "engine/action/Action.h"
#include "engine/action/ActionInterval.h"

namespace engine {

// Scales the target from its scale when started to fixed x and y scales.
class ScaleTo : public ActionInterval {
  public:
    static RefPtr<ScaleTo> create(float duration, float scale);
    static RefPtr<ScaleTo> create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float _startX = 1.f;
    float _startY = 1.f;
    float _endX = 1.f;
    float _endY = 1.f;
};

}  // namespace engine
