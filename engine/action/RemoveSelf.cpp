#include "engine/action/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<RemoveSelf> RemoveSelf::create() {
    return makeRef<RemoveSelf>();
}

RefPtr<Action> RemoveSelf::clone() const {
    return RemoveSelf::create();
}

void RemoveSelf::update(float) {
    if (Node* target = _target) {
        // The removal may destroy the target; it is not touched afterwards.
        RefPtr<RemoveSelf> keep(this);
        target->removeFromParentAndCleanup(true);
    }
}

}  // namespace engine
