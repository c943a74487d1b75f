/*
 * Composes a street from back to front: houses around the landmark, a 70 high road with cars, then
 * the pavement and its props.
 */
#include "assetkit/scenes/SceneKit.h"

namespace assetkit {

// Houses along a road with cars, the landmark between the roofs, props on the pavement.
void composeStreet(SceneKit& k) {
    Rng& r = k.rng();
    double horizon = r.range(320, 350);
    k.sky(horizon);
    k.skyline(horizon);
    double lw = r.range(110, 150), lx = r.range(20, SceneKit::kSize - lw - 20);
    k.landmark(lx, horizon + 4, lw, r.range(200, 250));
    k.houses(horizon, 100, 170, lx, lx + lw);
    k.add(Thing::Road, -2, horizon, SceneKit::kSize + 4, 70, pal::grey, false);
    double cx = r.range(10, 80);
    while (cx < SceneKit::kSize - 100) {
        // Here cx is the left edge of a full size Car, 104 wide. The widest is about 109 and
        // centres lie at least 150 apart, so cars don't overlap.
        k.place(Thing::Car, cx + 52, horizon + 58, r.range(0.85, 1.05), true);
        cx += r.range(150, 260);
    }
    k.ground(horizon + 70, k.city().ground.mix(pal::cream, 0.5), 1);
    k.scatter({Thing::Lamp, Thing::Bench, Thing::Hydrant, Thing::Mailbox, Thing::Flower, Thing::Cat,
               Thing::Critter, Thing::Sign, Thing::Bush},
              horizon + 110, SceneKit::kSize - 4, r.intRange(13, 17));
}

}  // namespace assetkit
