/*
 * Declares what the painting code shares: the record kept for a kind of thing, the lookup that
 * returns it, and the drawing functions those records point to. A caller passes a Thing to art(),
 * may test the record's mask against bit(), and calls paint with a cairo context, the object, a
 * colour and the detail flag. The painters share the PaintFn signature so that one pointer type
 * can hold them, which is why those with no use for detail still take it. A new kind needs an
 * enumerator, a painter declared here and a table row.
 */
#pragma once

#include <cairo.h>

#include "assetkit/Colour.h"
#include "assetkit/ThingPainter.h"

namespace assetkit::things {

// Passed to Paint with outlined shapes so that things drawn in different files get the same line
// weight. Strokes that are not outlines, such as window bars, set their own width.
inline constexpr double kOutline = 2.2;  // outline width in picture pixels

using PaintFn = void (*)(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);

// What the painter knows of one kind of thing: its name, whether it lives in the sky, which
// changes suit it and how it is drawn.
struct ThingArt {
    // The kind this record describes. art() finds a record by position and does not read this
    // field, so it must agree with the row's place in the table.
    Thing thing;
    // Not always the enumerator's word: Critter is "friend", BeachBall is "ball" and HayBale is
    // "hay".
    const char* name;
    // True for things such as clouds, birds and the moon. The Sky backdrop itself has false.
    bool sky;
    // Zero means that no change is fair, as for the ground or the road.
    unsigned changes;  // bit n set: Change n is fair on it
    PaintFn paint;
};

// Turns a Change into its mask bit, so a Change with value 3 gives 8. The value must be below the
// width of unsigned. Being constexpr, it lets the table's masks be built at compile time.
constexpr unsigned bit(Change c) {
    return 1u << static_cast<unsigned>(c);
}

// Looks up the record by the enumerator's value; t must be a real kind, not Thing::Count.
const ThingArt& art(Thing t);

// One painter a thing, each in a file named after it.
void paintSky(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintCloud(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintSun(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintBird(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintBalloon(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintKite(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintTree(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintBush(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintLamp(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintBench(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintCar(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintBuilding(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintWindow(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintAwning(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintSign(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintFlag(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintFlower(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintCat(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintCritter(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintBoat(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintUmbrella(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintHydrant(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintMailbox(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintLandmark(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintSkyline(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintGround(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintRoad(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintWater(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintMoon(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintStar(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintPalm(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintBeachBall(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintSandcastle(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintCrab(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintSnowman(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintStall(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintCrate(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintFence(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintBarn(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintCow(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintHayBale(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintTrain(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintClock(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
// Serves Thing::Fountain in the table.
void paintBethesdaFountain(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintGnome(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
// Serves Thing::Wall, and draws the inside wall of a room.
void paintGreatWall(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintFloor(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintTable(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintChair(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintCup(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintPainting(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintPlant(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintShelf(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintSofa(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintVase(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintRug(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
void paintBust(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);

}  // namespace assetkit::things
