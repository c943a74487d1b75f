/*
 * Stacks sky, sea and sand downwards from a random horizon, each starting where the last ends, and
 * strews things over them.
 */
#include "assetkit/scenes/SceneKit.h"

namespace assetkit {

// Sea to the horizon, sand with parasols, castles and crabs.
void composeBeach(SceneKit& k) {
    Rng& r = k.rng();
    double horizon = r.range(220, 260);
    k.sky(horizon);
    double lw = r.range(90, 120);
    // The upper bound takes off the landmark's width, so it stays 20 clear of both sides.
    k.landmark(r.range(20, SceneKit::kSize - lw - 20), horizon + 2, lw, r.range(150, 190));
    double sea = r.range(70, 100);
    k.add(Thing::Water, 0, horizon, SceneKit::kSize, sea, pal::teal.mix(pal::blue, 0.4), false);
    for (int i = r.intRange(1, 3); i > 0; --i) {
        // sea is at least 70, so the range is valid and boats sit between horizon and shore.
        k.place(Thing::Boat, r.range(40, 460), horizon + r.range(30, sea), r.range(0.5, 0.7), true);
    }
    k.ground(horizon + sea, Colour::hex(0xF2D38B), 0);
    k.scatter({Thing::Crab, Thing::BeachBall, Thing::Critter, Thing::Sandcastle}, horizon + sea + 6,
              horizon + sea + 30, r.intRange(10, 12), 0.55);
    k.trees(horizon + sea + 60, r.intRange(1, 2), 1.1);
    k.scatter({Thing::Umbrella, Thing::BeachBall, Thing::Sandcastle, Thing::Crab, Thing::Critter,
               Thing::Cat, Thing::Sign, Thing::Flag},
              horizon + sea + 60, SceneKit::kSize - 4, r.intRange(18, 22));
}

}  // namespace assetkit
