#include "assetkit/scenes/SceneKit.h"

namespace assetkit {

// A gallery hall: rows of paintings, busts on plinths, vases and visitors.
void composeMuseum(SceneKit& k) {
    Rng& r = k.rng();
    double floorTop = r.range(300, 330);
    k.room(floorTop);
    for (double px = r.range(0, 30); px < SceneKit::kSize - 70; px += r.range(90, 120)) {
        double pw = r.range(56, 76);
        k.add(Thing::Painting, px, r.range(190, floorTop - pw), pw, pw * 0.8,
              pal::gold.darker(r.range(0.1, 0.4)), true);
    }
    k.scatter({Thing::Bust, Thing::Vase, Thing::Plant}, floorTop + 40, floorTop + 90,
              r.intRange(3, 5));
    k.scatter({Thing::Critter, Thing::Bench, Thing::Bust, Thing::Cat, Thing::Sign, Thing::Rug},
              floorTop + 110, SceneKit::kSize - 4, r.intRange(6, 9));
}

}  // namespace assetkit
