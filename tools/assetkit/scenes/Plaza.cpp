#include "assetkit/scenes/SceneKit.h"

namespace assetkit {

// The landmark's own square: the monument large in the middle, low houses around it and a
// crowd of things in front.
void composePlaza(SceneKit& k) {
    Rng& r = k.rng();
    double horizon = r.range(330, 350);
    k.sky(horizon);
    k.skyline(horizon);
    double lw = r.range(200, 240), lx = r.range(100, SceneKit::kSize - lw - 100);
    k.landmark(lx, horizon + 6, lw, r.range(270, 300));
    k.houses(horizon, 70, 100, lx, lx + lw);
    k.ground(horizon, k.city().ground.mix(pal::cream, 0.5), 1);
    k.scatter({Thing::Lamp, Thing::Bench, Thing::Flower, Thing::Cat, Thing::Critter,
               Thing::Umbrella, Thing::Fountain, Thing::Sign, Thing::Bush, Thing::Stall},
              horizon + 60, SceneKit::kSize - 4, r.intRange(22, 25));
}

}  // namespace assetkit
