#pragma once

#include "engine/action/FadeTo.h"

namespace engine {

// Fades the target from its opacity when started to fully opaque.
class FadeIn : public FadeTo {
  public:
    static RefPtr<FadeIn> create(float duration);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
};

}  // namespace engine
