/*
 * Furnishes the room from the wall forwards, measuring each depth from a random line where the
 * floor begins. Shelves and small things go by the wall, sofa and rug further out, then a table
 * with its own cups and vases. The last scatter fills the floor in front.
 */
#include "assetkit/scenes/SceneKit.h"

namespace assetkit {

// A home: sofa, rug, bookshelf, lamp, plants and a cat.
void composeLivingRoom(SceneKit& k) {
    Rng& r = k.rng();
    double floorTop = r.range(270, 310);
    k.room(floorTop);
    for (int i = r.intRange(2, 3); i > 0; --i) {
        k.place(Thing::Shelf, r.range(70, 430), floorTop + r.range(0, 20), r.range(0.8, 1), true);
    }
    k.scatter({Thing::Plant, Thing::Vase, Thing::Cup, Thing::Clock}, floorTop - 30, floorTop + 10,
              r.intRange(7, 9), 0.8);
    k.scatter({Thing::Plant, Thing::Vase, Thing::Cat}, floorTop + 40, floorTop + 70,
              r.intRange(3, 4));
    k.place(Thing::Rug, r.range(120, 380), floorTop + r.range(120, 150), 1, true);
    // Its range ends at 110 and the rug's starts at 120, so the sofa stands further back.
    k.place(Thing::Sofa, r.range(90, 410), floorTop + r.range(80, 110), 1.1, true);
    k.place(Thing::Lamp, r.range(30, 470), floorTop + 60, 1.2, true);
    // A copy: placing more things may move the scene's storage.
    SceneObject t = k.place(Thing::Table, r.range(100, 400), floorTop + r.range(150, 180), 1, true);
    // Measured from the table's own x and width, to keep 18 in from either end.
    for (int c = r.intRange(2, 3); c > 0; --c) {
        k.place(r.chance(0.5) ? Thing::Cup : Thing::Vase, t.x + r.range(18, t.w - 18), t.y + 4, 1,
                true);
    }
    k.scatter(
        {Thing::Cat, Thing::Critter, Thing::Plant, Thing::Vase, Thing::Chair, Thing::BeachBall},
        floorTop + 180, SceneKit::kSize - 4, r.intRange(14, 17));
}

}  // namespace assetkit
