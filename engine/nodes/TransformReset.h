#pragma once

#include "engine/scene/Node.h"

namespace engine {

// After a node was visited on its own (into a render texture or the pixel probe), its cached
// world transform is relative to that visit; this makes the next scene visit compute it
// afresh. Setting a property to a new value and back is the public way to mark it.
inline void forceTransformRecompute(Node* node) {
    Vec2 p = node->getPosition();
    node->setPosition(p.x + 1.f, p.y);
    node->setPosition(p);
}

}  // namespace engine
