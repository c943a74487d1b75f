/*
 * Makes the target visible on update, whatever the progress value; without a target it does
 * nothing, and reverse gives a Hide.
 */
#include "engine/action/Show.h"

#include "engine/action/Hide.h"
#include "engine/scene/Node.h"

namespace engine {

RefPtr<Show> Show::create() {
    return makeRef<Show>();
}

RefPtr<Action> Show::clone() const {
    return Show::create();
}

RefPtr<Action> Show::reverse() const {
    return Hide::create();
}

void Show::update(float) {
    if (_target) {
        _target->setVisible(true);
    }
}

}  // namespace engine
