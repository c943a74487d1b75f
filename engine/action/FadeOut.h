#pragma once

#include "engine/action/FadeTo.h"

namespace engine {

// Fades the target from its opacity when started to fully transparent.
class FadeOut : public FadeTo {
  public:
    static RefPtr<FadeOut> create(float duration);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
};

}  // namespace engine
