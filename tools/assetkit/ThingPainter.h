#pragma once

#include <cairo.h>

#include "assetkit/CityCatalog.h"
#include "assetkit/Colour.h"

namespace assetkit {

// The things a stage picture is made of.
enum class Thing {
    Cloud,
    Bird,
    Sun,
    Balloon,
    Kite,
    Tree,
    Bush,
    Lamp,
    Bench,
    Car,
    Building,
    Window,
    Awning,
    Sign,
    Flag,
    Flower,
    Cat,
    Critter,
    Boat,
    Umbrella,
    Hydrant,
    Mailbox,
    Landmark,
    Skyline,
    Ground,
    Road,
    Water,
    Sky,
    Moon,
    Star,
    Palm,
    BeachBall,
    Sandcastle,
    Crab,
    Snowman,
    Stall,
    Crate,
    Fence,
    Barn,
    Cow,
    HayBale,
    Train,
    Clock,
    Fountain,
    Gnome,
    Wall,
    Floor,
    Table,
    Chair,
    Cup,
    Painting,
    Plant,
    Shelf,
    Sofa,
    Vase,
    Rug,
    Bust,
    Count
};

// How a thing differs on the right-hand picture.
enum class Change {
    None,
    Recolour,
    Remove,
    Add,
    Detail,      // an extra detail appears
    LoseDetail,  // a detail goes missing
    Flip,        // mirrored
    Resize,      // grown or shrunk about its foot
    Move,        // shifted sideways
    Pattern      // its pattern or sign symbol changes
};

struct SceneObject {
    Thing thing = Thing::Cloud;
    double x = 0, y = 0, w = 0, h = 0;  // bounding box in picture pixels
    Colour a, b;                        // main colour and the changed colour
    int style = 0;
    Change change = Change::None;
    double scale = 1;  // size on the right picture, for Resize
    double dx = 0;     // shift on the right picture, for Move
    int landmark = 0;  // landmark number, for Thing::Landmark
};

class ThingPainter {
  public:
    // Draws the object as on the left picture, or as changed on the right one.
    static void draw(cairo_t* cr, const SceneObject& o, bool changed);
    static const char* name(Thing t);
    // Whether the change alters the thing enough to be fair to find.
    static bool supports(Thing t, Change c);
    // Things of the sky; a step holds at most one of them as a difference.
    static bool inSky(Thing t);
    // The box that holds the object on both pictures.
    static void reach(const SceneObject& o, double& x0, double& y0, double& x1, double& y1);
};

}  // namespace assetkit
