/*
 * Asks sky and houses for their night look, then lays a road with cars along the horizon and
 * darkened ground below it.
 */
#include "assetkit/scenes/SceneKit.h"

namespace assetkit {

// The city after dark: moon and stars, lit windows, street lamps and cars.
void composeNightCity(SceneKit& k) {
    Rng& r = k.rng();
    double horizon = r.range(320, 350);
    k.sky(horizon, true);
    k.skyline(horizon);
    // lx is kept because the houses are given the landmark's span too.
    double lw = r.range(120, 150), lx = r.range(20, SceneKit::kSize - lw - 20);
    k.landmark(lx, horizon + 4, lw, r.range(210, 250));
    k.houses(horizon, 120, 190, lx, lx + lw, true);
    // Runs 2 past each side; the ground starts where its depth of 70 ends, and cars at 58 stay on
    // it.
    k.add(Thing::Road, -2, horizon, SceneKit::kSize + 4, 70, pal::grey, false);
    for (double cx = r.range(10, 80); cx < SceneKit::kSize - 100; cx += r.range(150, 240)) {
        k.place(Thing::Car, cx + 52, horizon + 58, r.range(0.85, 1.05), true);
    }
    k.ground(horizon + 70, k.city().ground.mix(pal::navy, 0.45), 1);
    k.scatter({Thing::Lamp, Thing::Lamp, Thing::Cat, Thing::Critter, Thing::Sign, Thing::Bench,
               Thing::Hydrant},
              horizon + 110, SceneKit::kSize - 4, r.intRange(11, 14));
}

}  // namespace assetkit
