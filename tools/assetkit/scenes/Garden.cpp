/*
 * Layers a garden below a random horizon: fence, trees, a back row of beds, then a fountain amid
 * the main planting.
 */
#include "assetkit/scenes/SceneKit.h"

namespace assetkit {

// A walled garden: hedges, flower beds, a fountain, gnomes and a fence.
void composeGarden(SceneKit& k) {
    Rng& r = k.rng();
    double horizon = r.range(280, 320);
    k.sky(horizon);
    double lw = r.range(110, 150);
    k.landmark(r.range(20, SceneKit::kSize - lw - 20), horizon + 4, lw, r.range(190, 240));
    k.ground(horizon, k.city().ground.mix(pal::green, 0.3), 2);
    // The fixed start puts the fence pieces at the same x in every garden: 38, 134 and so on.
    for (double fx = -10; fx < SceneKit::kSize; fx += 96) {
        k.place(Thing::Fence, fx + 48, horizon + 36, 1, false).a = pal::white.mix(pal::wood, 0.3);
    }
    k.trees(horizon + 30, r.intRange(2, 4), 0.7);
    k.scatter({Thing::Flower, Thing::Bush, Thing::Gnome}, horizon + 40, horizon + 64,
              r.intRange(8, 10), 0.6);
    // Its depth of 110 to 140 lies inside the band of the last scatter, which starts at 80.
    k.place(Thing::Fountain, r.range(100, 400), horizon + r.range(110, 140), 1, true);
    k.scatter({Thing::Flower, Thing::Flower, Thing::Bush, Thing::Gnome, Thing::Cat, Thing::Bench,
               Thing::Plant, Thing::Critter},
              horizon + 80, SceneKit::kSize - 4, r.intRange(15, 18));
}

}  // namespace assetkit
