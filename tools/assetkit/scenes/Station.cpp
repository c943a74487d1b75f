/*
 * Composes a station in bands below the horizon: 110 of dark road for the train, then the lighter
 * platform with its clock and props.
 */
#include "assetkit/scenes/SceneKit.h"

namespace assetkit {

// A platform with a train at it, its clock, benches and luggage.
void composeStation(SceneKit& k) {
    Rng& r = k.rng();
    double horizon = r.range(250, 280);
    k.sky(horizon);
    k.skyline(horizon);
    double lw = r.range(100, 130);
    k.landmark(r.range(20, SceneKit::kSize - lw - 20), horizon + 4, lw, r.range(170, 210));
    // With 0 and 0 for the landmark's span, only a first house starting left of -20 can be
    // lowered.
    k.houses(horizon, 60, 100, 0, 0);
    k.add(Thing::Road, -2, horizon, SceneKit::kSize + 4, 110, pal::grey.darker(0.2), false);
    double tx = r.range(-120, 60);
    // A Train is 220 wide, so tx is its left edge and steps of 226 leave gaps of 6. From tx -100
    // the cars start at -100, 126 and 352; only the middle one is a candidate, as the outer ones
    // may run off the picture.
    for (int i = 0; i < 3; ++i) {
        SceneObject& car = k.place(Thing::Train, tx + 110, horizon + 95, 1, i == 1);
        car.a = k.city().accent;
        tx += 226;
    }
    k.ground(horizon + 110, pal::grey.lighter(0.35), 1);
    k.place(Thing::Clock, r.range(60, 440), horizon + 150, 1, true);
    k.scatter({Thing::Bench, Thing::Crate, Thing::Critter, Thing::Cat, Thing::Sign, Thing::Lamp,
               Thing::Plant, Thing::Mailbox},
              horizon + 170, SceneKit::kSize - 4, r.intRange(15, 19));
}

}  // namespace assetkit
