/*
 * Sets skyline, landmark and houses on a random horizon, then a row of stalls on pale ground and
 * loose goods in front.
 */
#include "assetkit/scenes/SceneKit.h"

namespace assetkit {

// Stalls under striped roofs, crates of fruit and shoppers' things in front.
void composeMarket(SceneKit& k) {
    Rng& r = k.rng();
    double horizon = r.range(300, 330);
    k.sky(horizon);
    k.skyline(horizon);
    double lw = r.range(110, 140);
    k.landmark(r.range(20, SceneKit::kSize - lw - 20), horizon + 4, lw, r.range(190, 230));
    k.houses(horizon, 90, 130, 0, 0);
    k.ground(horizon, k.city().ground.mix(pal::cream, 0.6), 1);
    double sx = r.range(-10, 20);
    // The step doesn't depend on the scale s, so gaps between stalls vary; their depth ends at
    // 110, behind the goods from 130.
    while (sx < SceneKit::kSize - 60) {
        double s = r.range(0.85, 1.1);
        k.place(Thing::Stall, sx + 55 * s, horizon + r.range(80, 110), s, true);
        sx += r.range(120, 170);
    }
    k.scatter({Thing::Crate, Thing::Crate, Thing::Umbrella, Thing::Cat, Thing::Critter,
               Thing::Flower, Thing::Sign, Thing::Vase},
              horizon + 130, SceneKit::kSize - 4, r.intRange(10, 14));
}

}  // namespace assetkit
