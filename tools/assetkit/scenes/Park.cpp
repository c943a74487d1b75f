/*
 * Layers a lawn below a random horizon, from a strip of small things and far trees to full-size
 * things and near trees.
 */
#include "assetkit/scenes/SceneKit.h"

namespace assetkit {

// Lawns with trees in two rows, balloons and people's things on the grass.
void composePark(SceneKit& k) {
    Rng& r = k.rng();
    double horizon = r.range(290, 330);
    k.sky(horizon);
    k.skyline(horizon);
    double lw = r.range(110, 150);
    k.landmark(r.range(20, SceneKit::kSize - lw - 20), horizon + 4, lw, r.range(190, 240));
    k.ground(horizon, k.city().ground, 2);
    k.scatter({Thing::Bush, Thing::Flower, Thing::Critter, Thing::Bench, Thing::Lamp}, horizon + 8,
              horizon + 30, r.intRange(8, 10), 0.55);
    k.trees(horizon + 40, r.intRange(4, 6), 0.75);
    for (int i = r.intRange(1, 3); i > 0; --i) {
        // The range straddles the horizon, so balloons can hang against sky or grass.
        k.place(Thing::Balloon, r.range(40, 460), r.range(horizon - 60, horizon + 20), 1, true);
    }
    k.scatter({Thing::Bench, Thing::Flower, Thing::Cat, Thing::Critter, Thing::Bush, Thing::Lamp,
               Thing::Umbrella, Thing::Fountain},
              horizon + 70, SceneKit::kSize - 4, r.intRange(14, 18));
    // Set 10 below the lower edge, so these larger trees seem nearest, with their feet out of the
    // picture.
    k.trees(SceneKit::kSize + 10, r.intRange(1, 2), 1.2);
}

}  // namespace assetkit
