#include "assetkit/scenes/SceneKit.h"

namespace assetkit {

// Inside a café: tables with cups, chairs, plants and paintings on the wall.
void composeCafe(SceneKit& k) {
    Rng& r = k.rng();
    double floorTop = r.range(280, 320);
    k.room(floorTop);
    // A shelf of cups and vases along the wall.
    double shelf = floorTop - r.range(70, 100);
    k.add(Thing::Fence, -4, shelf, SceneKit::kSize + 8, 12, pal::wood, false);
    for (double x = r.range(10, 40); x < SceneKit::kSize - 40; x += r.range(40, 60)) {
        k.place(r.chance(0.5) ? Thing::Cup : Thing::Vase, x, shelf + 2, 0.8, true);
    }
    k.scatter({Thing::Plant, Thing::Vase}, floorTop - 10, floorTop, r.intRange(2, 3), 0.9);
    double tx = r.range(0, 40);
    while (tx < SceneKit::kSize - 90) {
        double foot = floorTop + r.range(70, 150);
        double s = 0.7 + 0.35 * (foot - floorTop) / 180;
        k.place(Thing::Chair, tx + 10, foot + 6, s, true);
        // A copy: placing more things may move the scene's storage.
        SceneObject t = k.place(Thing::Table, tx + 65 * s, foot, s, true);
        for (int c = r.intRange(1, 2); c > 0; --c) {
            k.place(r.chance(0.7) ? Thing::Cup : Thing::Vase, t.x + r.range(20, t.w - 20), t.y + 4,
                    s, true);
        }
        tx += 150 * s + r.range(10, 40);
    }
    k.scatter({Thing::Cat, Thing::Critter, Thing::Plant, Thing::Chair, Thing::Rug}, floorTop + 170,
              SceneKit::kSize - 4, r.intRange(11, 14));
}

}  // namespace assetkit
