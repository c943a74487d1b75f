/*
 * Lays out a scene as a list of boxes with a thing, a colour and a style, which the painters draw
 * later. The sky, houses, trees and room pieces all end in add, which appends to the scene and
 * notes in candidates the indexes of those marked as candidates. Objects added later overlap
 * earlier ones, so a composer calls from back to front: sky, skyline, landmark, houses, ground,
 * then props. The choices come from one shared random source, so adding, dropping or reordering a
 * draw changes what follows for the same seed.
 */
#include "assetkit/scenes/SceneKit.h"

#include <algorithm>
#include <vector>

namespace assetkit {

namespace {

struct Size {
    Thing thing;
    double w, h;
};

// The usual size of each prop at the front of a picture.
const Size kSizes[] = {
    {Thing::Lamp, 30, 96},     {Thing::Bench, 78, 40},     {Thing::Tree, 70, 108},
    {Thing::Bush, 70, 42},     {Thing::Hydrant, 30, 42},   {Thing::Mailbox, 36, 58},
    {Thing::Flower, 48, 50},   {Thing::Cat, 54, 46},       {Thing::Critter, 52, 56},
    {Thing::Umbrella, 70, 78}, {Thing::Sign, 44, 62},      {Thing::Car, 104, 50},
    {Thing::Palm, 80, 120},    {Thing::BeachBall, 40, 40}, {Thing::Sandcastle, 66, 52},
    {Thing::Crab, 48, 36},     {Thing::Snowman, 50, 76},   {Thing::Stall, 110, 92},
    {Thing::Crate, 56, 42},    {Thing::Fence, 96, 40},     {Thing::Barn, 130, 110},
    {Thing::Cow, 84, 60},      {Thing::HayBale, 60, 40},   {Thing::Train, 220, 80},
    {Thing::Clock, 56, 56},    {Thing::Fountain, 96, 86},  {Thing::Gnome, 34, 50},
    {Thing::Table, 110, 60},   {Thing::Chair, 46, 70},     {Thing::Cup, 38, 38},
    {Thing::Painting, 70, 56}, {Thing::Plant, 48, 70},     {Thing::Shelf, 120, 80},
    {Thing::Sofa, 150, 80},    {Thing::Vase, 36, 54},      {Thing::Rug, 160, 44},
    {Thing::Bust, 56, 96},     {Thing::Boat, 84, 70},      {Thing::Balloon, 34, 60},
    {Thing::Flag, 40, 42},     {Thing::Window, 26, 32},    {Thing::Awning, 70, 28},
};

// Things without a row in the table get a 50 by 50 box; the Bird and Kite that sky places rely on
// this.
Size sizeOf(Thing t) {
    for (const Size& s : kSizes) {
        if (s.thing == t) {
            return s;
        }
    }
    return {t, 50, 50};
}

}  // namespace

// The scene, city and random source are held by reference and must outlive the kit.
SceneKit::SceneKit(Scene& scene, const City& city, int landmark, Rng& rng)
    : scene_(scene),
      city_(city),
      look_(CityLooks::of(city.number)),
      landmark_(landmark),
      rng_(rng) {}

// Draws a style from 0 to 5 even when the caller overwrites it, so each add uses up a random draw.
// Set fields through the returned reference before the next add, since a growing list may move its
// objects.
SceneObject& SceneKit::add(Thing t, double x, double y, double w, double h, const Colour& a,
                           bool candidate) {
    SceneObject o;
    o.thing = t;
    o.x = x;
    o.y = y;
    o.w = w;
    o.h = h;
    o.a = a;
    o.style = rng_.intRange(0, 5);
    o.landmark = landmark_;
    if (candidate) {
        // Taken before the push, so the size is exactly the index the new object will get.
        scene_.candidates.push_back(scene_.objects.size());
    }
    scene_.objects.push_back(o);
    return scene_.objects.back();
}

// Turns a foot point into a top left corner: a Lamp (30 by 96) at cx 100, bottom 400 and scale 1
// gets x 85 and y 304.
SceneObject& SceneKit::place(Thing t, double cx, double bottom, double scale, bool candidate) {
    Size s = sizeOf(t);
    double w = s.w * scale, h = s.h * scale;
    Colour c = bright();
    if (t == Thing::Tree || t == Thing::Bush || t == Thing::Palm) {
        c = pal::green.mix(bright(), 0.15);
    }
    return add(t, cx - w / 2, bottom - h, w, h, c, candidate);
}

Colour SceneKit::bright() {
    // A third of the props wear the city's own accent, so each city has its colour.
    if (rng_.chance(0.3)) {
        return city_.accent.mix(pal::props[rng_.intRange(0, 9)], rng_.range(0, 0.3));
    }
    return pal::props[rng_.intRange(0, 9)];
}

void SceneKit::sky(double horizon, bool night) {
    Colour top = city_.skyTop, bottom = city_.skyBottom;
    switch (look_.light) {
        case Light::Golden:
            top = top.mix(Colour::hex(0xFFB347), 0.35);
            bottom = Colour::hex(0xFFE2A8);
            break;
        case Light::Dusk:
            top = Colour::hex(0x6A5ACD).mix(top, 0.3);
            bottom = Colour::hex(0xFFB3A7);
            break;
        case Light::Haze:
            top = top.mix(pal::grey, 0.3);
            bottom = bottom.mix(pal::white, 0.4);
            break;
        case Light::Day:
            break;
    }
    // Night comes after the light switch, so it works on the already tinted colours and the city's
    // light still shows through.
    if (night) {
        top = pal::navy.mix(top, 0.12);
        bottom = Colour::hex(0x3B3F8C).mix(bottom, 0.15);
    }
    // The extra 2 units reach under the ground that starts at the horizon, so no seam shows
    // between them.
    SceneObject& s = add(Thing::Sky, 0, 0, kSize, horizon + 2, top, false);
    s.b = bottom;
    bool left = rng_.chance(0.5);
    double sx = left ? rng_.range(10, 60) : rng_.range(370, 420);
    if (night) {
        add(Thing::Moon, sx, rng_.range(14, 40), 64, 64, pal::white, true);
        int stars = rng_.intRange(4, 7);
        for (int i = 0; i < stars; ++i) {
            double size = rng_.range(26, 34);
            add(Thing::Star, rng_.range(80, 400), rng_.range(10, horizon - 150), size, size,
                Colour::hex(0xFFE98A), true);
        }
    } else {
        add(Thing::Sun, sx, rng_.range(10, 30), 70, 70, pal::yellow, true);
    }
    int clouds = night ? rng_.intRange(0, 1) : rng_.intRange(3, 5);
    for (int i = 0; i < clouds; ++i) {
        // The max keeps the upper bound above 14 when the horizon is high: at 220, horizon - 200
        // would give 20, so 30 is used.
        double w = rng_.range(64, 100);
        add(Thing::Cloud, rng_.range(60, 380), rng_.range(14, std::max(30.0, horizon - 200)), w,
            w * 0.42, pal::white, true);
    }
    if (!night && rng_.chance(0.7)) {
        // Half of the fliers are birds, a quarter kites and a quarter balloons.
        Thing flier =
            rng_.chance(0.5) ? Thing::Bird : (rng_.chance(0.5) ? Thing::Kite : Thing::Balloon);
        place(flier, rng_.range(60, 440), rng_.range(100, 170), 1, true);
    }
}

void SceneKit::skyline(double horizon) {
    // The box ends 2 below the horizon for the ground to cover, and its style is widened to 0 to
    // 9.
    add(Thing::Skyline, 0, horizon - 110, kSize, 112, city_.buildings[0].mix(city_.skyBottom, 0.55),
        false)
        .style = rng_.intRange(0, 9);
}

void SceneKit::landmark(double x, double bottom, double w, double h) {
    SceneObject& m =
        add(Thing::Landmark, x, bottom - h, w, h, CityCatalog::landmark(landmark_).colour, true);
    m.landmark = landmark_;
}

// Walks from just left of the picture to its right edge, placing a house, its windows, then its
// awning and flag, so the details lie over their own wall. With lit set, the windows get style 1.
void SceneKit::houses(double horizon, double minH, double maxH, double keepFrom, double keepTo,
                      bool lit) {
    double x = rng_.range(-30, 0);
    while (x < kSize) {
        double bw = rng_.range(80, 124);
        double bh = rng_.range(minH, maxH);
        // A house reaching more than 20 into the landmark's span is kept low. With keepFrom 100, a
        // house from 30 to 130 is lowered, while one from 30 to 115 keeps its height.
        if (x + bw > keepFrom + 20 && x < keepTo - 20) {
            bh = std::min(bh, rng_.range(60, 90));
        }
        double by = horizon - bh;
        Colour bc = city_.buildings[static_cast<size_t>(rng_.intRange(0, 2))];
        SceneObject& b = add(Thing::Building, x, by, bw, bh, bc, false);
        // The building painter draws its roof by the city's Roof, in that order.
        b.style = static_cast<int>(look_.roof);
        int cols = bw > 104 ? 3 : 2;
        double ww = 26, wh = 32;
        // Equal gaps beside and between the columns: a width of 100 has 2 columns and gaps of 16,
        // a width of 120 has 3 and gaps of 10.5.
        double gap = (bw - cols * ww) / (cols + 1);
        // Rows stop short of the awning, which starts at horizon - 34. A house 160 high gets two
        // rows; one of 90 or less gets none, so the lowered houses have no windows.
        for (double wy = by + 14; wy + wh < horizon - 44; wy += wh + 14) {
            for (int i = 0; i < cols; ++i) {
                double wx = x + gap + i * (ww + gap);
                // Windows that would touch the picture's side edges are dropped whole, not cut.
                if (wx < 2 || wx + ww > kSize - 2) {
                    continue;
                }
                SceneObject& w =
                    add(Thing::Window, wx, wy, ww, wh, bc.darker(0.25), rng_.chance(0.5));
                w.style = lit ? 1 : 0;
            }
        }
        // Awnings and flags need the house's middle at least 30 inside the picture, so they stay
        // largely visible.
        if (x + bw / 2 > 30 && x + bw / 2 < kSize - 30) {
            double aw = std::min(bw - 16, 70.0);
            add(Thing::Awning, x + (bw - aw) / 2, horizon - 34, aw, 28, bright(), true);
            // The flag rises 48 above the wall, so by > 50 keeps its top inside the picture.
            if (rng_.chance(0.35) && by > 50) {
                add(Thing::Flag, x + bw / 2 - 4, by - 48, 40, 42, bright(), true);
            }
        }
        x += bw + rng_.range(2, 14);
    }
}

// Listing a kind twice in `kinds` gives it two places in the pool and so makes it more frequent.
void SceneKit::scatter(std::initializer_list<Thing> kinds, double top, double bottom, int count,
                       double scale) {
    std::vector<Thing> pool(kinds);
    struct Spot {
        Thing t;
        double cx, foot, depth;
    };
    std::vector<Spot> spots;
    for (int i = 0; i < count; ++i) {
        double depth = rng_.uniform();
        spots.push_back(
            {rng_.pick(pool), rng_.range(30, kSize - 30), top + (bottom - top) * depth, depth});
    }
    std::sort(spots.begin(), spots.end(),
              [](const Spot& a, const Spot& b) { return a.foot < b.foot; });
    for (const Spot& s : spots) {
        // Scale runs from 0.75 at the top of the band to 1.3 at the bottom; depth 0.5 gives 1.025.
        place(s.t, s.cx, s.foot, scale * (0.75 + 0.55 * s.depth), true);
    }
}

void SceneKit::trees(double bottom, int count, double scale) {
    // The max avoids dividing by zero when count is 0; the loop then adds nothing.
    double step = kSize / std::max(1, count);
    for (int i = 0; i < count; ++i) {
        // A tree stays within 0.3 of a step from its slot's middle, so order is kept: with step
        // 100 the first stands at 20 to 80, the second at 120 to 180.
        double cx = step * (i + 0.5) + rng_.range(-step * 0.3, step * 0.3);
        double s = scale * rng_.range(0.85, 1.15);
        if (look_.trees == Greenery::Palm) {
            place(Thing::Palm, cx, bottom, s, true);
        } else {
            SceneObject& t = place(Thing::Tree, cx, bottom, s, true);
            t.style = look_.trees == Greenery::Conifer ? 1 : 0;
            if (look_.trees == Greenery::Blossom) {
                t.a = pal::pink.lighter(0.3);
            }
        }
    }
}

void SceneKit::ground(double top, const Colour& c, int style) {
    add(Thing::Ground, -2, top, kSize + 4, kSize - top + 2, c, false).style = style;
}

// floorTop should be above 180, or the height range for paintings has its bounds reversed.
void SceneKit::room(double floorTop) {
    Colour wall = city_.buildings[static_cast<size_t>(rng_.intRange(0, 2))].mix(pal::cream, 0.45);
    add(Thing::Wall, 0, 0, kSize, floorTop + 2, wall, false);
    add(Thing::Floor, 0, floorTop, kSize, kSize - floorTop, pal::wood.mix(city_.ground, 0.2),
        false);
    // A window onto the city, its landmark in view.
    double wx = rng_.range(20, 300), ww = 170, wh = 150, wy = rng_.range(24, 50);
    SceneObject& view = add(Thing::Sky, wx, wy, ww, wh, city_.skyTop, false);
    view.b = city_.skyBottom;
    // Centred in the 170 wide window (40 + 90 + 40) and ending on its lower edge.
    add(Thing::Landmark, wx + 40, wy + 20, 90, wh - 20, CityCatalog::landmark(landmark_).colour,
        false);
    int paintings = rng_.intRange(3, 5);
    for (int i = 0; i < paintings; ++i) {
        double px = rng_.range(10, kSize - 90);
        if (px + 80 > wx && px < wx + ww) {
            // Moves a painting off the window, to the side it started on: with wx 200, px 150
            // becomes 114, and even the widest, 84, ends at 198.
            px = px < wx ? std::max(6.0, wx - 86) : std::min(kSize - 86, wx + ww + 10);
        }
        double pw = rng_.range(60, 84);
        add(Thing::Painting, px, rng_.range(30, floorTop - 150), pw, pw * 0.8,
            pal::gold.darker(0.2), true);
    }
    place(Thing::Clock, rng_.range(40, 460), rng_.range(90, 130), 1, true);
}

}  // namespace assetkit
