/*
 * Sets everything by its distance below a random horizon: barn and small things behind, a fence
 * across, full-size things in front.
 */
#include "assetkit/scenes/SceneKit.h"

namespace assetkit {

// Fields outside town: a barn, fences, cows and hay.
void composeFarm(SceneKit& k) {
    Rng& r = k.rng();
    double horizon = r.range(260, 300);
    k.sky(horizon);
    double lw = r.range(80, 110);
    k.landmark(r.range(20, SceneKit::kSize - lw - 20), horizon + 2, lw, r.range(130, 170));
    k.ground(horizon, k.city().ground.mix(pal::yellow, 0.2), 2);
    // The colour is set on the returned object at once, since placing more may move the storage.
    k.place(Thing::Barn, r.range(80, 420), horizon + r.range(50, 80), 1, true).a =
        pal::red.darker(0.15);
    k.trees(horizon + 30, r.intRange(2, 3), 0.6);
    k.scatter({Thing::Cow, Thing::HayBale, Thing::Bush}, horizon + 20, horizon + 60,
              r.intRange(8, 10), 0.5);
    for (double fx = r.range(-40, 0); fx < SceneKit::kSize; fx += 96) {
        // At 110 the fence parts the far group, which ends at 60, from the near one, which starts
        // at 130.
        k.place(Thing::Fence, fx + 48, horizon + 110, 1, true).a = pal::wood;
    }
    k.scatter({Thing::Cow, Thing::Cow, Thing::HayBale, Thing::Cat, Thing::Critter, Thing::Flower,
               Thing::Crate, Thing::Sign},
              horizon + 130, SceneKit::kSize - 4, r.intRange(16, 19));
}

}  // namespace assetkit
