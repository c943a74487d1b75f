/*
 * Hides the target on update, whatever the progress value; without a target it does nothing, and
 * reverse gives a Show.
 */
#include "engine/action/Hide.h"

#include "engine/action/Show.h"
#include "engine/scene/Node.h"

namespace engine {

RefPtr<Hide> Hide::create() {
    return makeRef<Hide>();
}

RefPtr<Action> Hide::clone() const {
    return Hide::create();
}

RefPtr<Action> Hide::reverse() const {
    return Show::create();
}

void Hide::update(float) {
    if (_target) {
        _target->setVisible(false);
    }
}

}  // namespace engine
