#include "assetkit/scenes/SceneKit.h"

namespace assetkit {

// Water with boats before the skyline, a pier in front with crates and passers-by.
void composeHarbour(SceneKit& k) {
    Rng& r = k.rng();
    double horizon = r.range(280, 310);
    k.sky(horizon);
    k.skyline(horizon);
    double lw = r.range(120, 160);
    k.landmark(r.range(20, SceneKit::kSize - lw - 20), horizon + 4, lw, r.range(200, 250));
    // The far shore: low houses either side of the landmark.
    k.houses(horizon, 50, 80, 0, 0);
    double water = r.range(110, 140);
    k.add(Thing::Water, 0, horizon, SceneKit::kSize, water, pal::sky.darker(0.1), false);
    double bx = r.range(0, 40);
    while (bx < SceneKit::kSize - 70) {
        double s = r.range(0.7, 1.1);
        k.place(Thing::Boat, bx + 42 * s, horizon + r.range(40, water), s, true);
        bx += r.range(80, 130);
    }
    k.ground(horizon + water, Colour::hex(0xC9A27E), 3);
    k.scatter({Thing::Crate, Thing::Lamp, Thing::Bench, Thing::Cat, Thing::Critter, Thing::Flag,
               Thing::Mailbox, Thing::Crab},
              horizon + water + 40, SceneKit::kSize - 4, r.intRange(17, 21));
}

}  // namespace assetkit
