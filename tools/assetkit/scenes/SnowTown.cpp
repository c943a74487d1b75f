/*
 * Composes a winter street from back to front: sky, skyline, landmark, lit houses and pale ground,
 * then a few trees and scattered props.
 */
#include "assetkit/scenes/SceneKit.h"

namespace assetkit {

// A winter street: snowy ground, snowmen, conifers and warm windows.
void composeSnowTown(SceneKit& k) {
    Rng& r = k.rng();
    double horizon = r.range(310, 340);
    k.sky(horizon);
    k.skyline(horizon);
    double lw = r.range(110, 150), lx = r.range(20, SceneKit::kSize - lw - 20);
    k.landmark(lx, horizon + 4, lw, r.range(190, 240));
    k.houses(horizon, 100, 160, lx, lx + lw, true);
    k.ground(horizon, pal::white.mix(pal::sky, 0.12), 0);
    for (int i = r.intRange(2, 4); i > 0; --i) {
        // Style and colour are overwritten, so these are dark conifers whatever trees the city
        // has. Their feet stay within 70 below the horizon, behind the props, which start at 90.
        SceneObject& t = k.place(Thing::Tree, r.range(30, 470), horizon + r.range(40, 70),
                                 r.range(0.6, 0.8), true);
        t.style = 1;
        t.a = pal::green.darker(0.35);
    }
    k.scatter({Thing::Snowman, Thing::Snowman, Thing::Lamp, Thing::Bench, Thing::Critter,
               Thing::Mailbox, Thing::Fence, Thing::Sign},
              horizon + 90, SceneKit::kSize - 4, r.intRange(13, 16));
}

}  // namespace assetkit
