#include "assetkit/scenes/SceneKit.h"

namespace assetkit {

// A gallery hall: rows of paintings, busts on plinths, vases and visitors.
void composeMuseum(SceneKit& k) {
    Rng& r = k.rng();
    double floorTop = r.range(300, 330);
    k.room(floorTop);
    // Two hanging rows of paintings, the lower one larger.
    for (int row = 0; row < 2; ++row) {
        double top = row == 0 ? 20 : 190, bottom = row == 0 ? 180 : floorTop - 10;
        for (double px = r.range(0, 30); px < SceneKit::kSize - 70; px += r.range(72, 100)) {
            double pw = r.range(50, 72) + row * 8;
            k.add(Thing::Painting, px, r.range(top, bottom - pw * 0.8), pw, pw * 0.8,
                  pal::gold.darker(r.range(0.1, 0.4)), true);
        }
    }
    k.scatter({Thing::Bust, Thing::Vase, Thing::Plant}, floorTop + 40, floorTop + 90,
              r.intRange(7, 9));
    k.scatter({Thing::Critter, Thing::Bench, Thing::Bust, Thing::Cat, Thing::Sign, Thing::Rug},
              floorTop + 110, SceneKit::kSize - 4, r.intRange(14, 17));
}

}  // namespace assetkit
