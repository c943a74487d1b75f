#pragma once

#include <cairo.h>

#include <string>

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
    Sky
};

// How a thing differs on the right-hand picture.
enum class Change { None, Recolour, Remove, Add, Detail, Flip };

struct SceneObject {
    Thing thing = Thing::Cloud;
    double x = 0, y = 0, w = 0, h = 0;  // bounding box in picture pixels
    Colour a, b;                        // main colour and the changed colour
    int style = 0;
    Change change = Change::None;
    LandmarkKind landmark = LandmarkKind::Tower;
};

class ThingPainter {
  public:
    // Draws the object as on the left picture, or as changed on the right one.
    static void draw(cairo_t* cr, const SceneObject& o, bool changed);
    static const char* name(Thing t);
    // Whether the change alters the thing enough to be fair to find.
    static bool supports(Thing t, Change c);

  private:
    static constexpr double kOutline = 2.2;  // outline width in picture pixels

    static void body(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
    static void body2(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail);
};

}  // namespace assetkit
