#include "assetkit/SceneComposer.h"

#include <algorithm>

namespace assetkit {

namespace {

const Colour kBright[] = {pal::red, pal::orange, pal::yellow, pal::green, pal::teal,
                          pal::sky, pal::blue,   pal::purple, pal::pink,  Colour::hex(0x8B4A1F)};

Colour brightColour(Rng& rng) {
    return kBright[rng.intRange(0, 9)];
}

Colour contrasting(const Colour& a, Rng& rng) {
    for (int i = 0; i < 20; ++i) {
        Colour b = brightColour(rng);
        double d = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        if (d > 0.9) {
            return b;
        }
    }
    return Colour{1 - a.r, 1 - a.g, 1 - a.b, 1};
}

SceneObject make(Thing t, double x, double y, double w, double h, const Colour& a, int style = 0) {
    SceneObject o;
    o.thing = t;
    o.x = x;
    o.y = y;
    o.w = w;
    o.h = h;
    o.a = a;
    o.style = style;
    return o;
}

void push(Scene& s, SceneObject o, bool candidate) {
    if (candidate) {
        s.candidates.push_back(s.objects.size());
    }
    s.objects.push_back(o);
}

}  // namespace

void SceneComposer::assignChange(SceneObject& o, Rng& rng) {
    std::vector<Change> options;
    for (Change c : {Change::Recolour, Change::Remove, Change::Add, Change::Detail, Change::Flip}) {
        if (ThingPainter::supports(o.thing, c)) {
            options.push_back(c);
        }
    }
    if (options.empty()) {
        return;
    }
    o.change = options[static_cast<size_t>(rng.intRange(0, static_cast<int>(options.size()) - 1))];
    o.b = contrasting(o.a, rng);
}

void SceneComposer::sky(Scene& s, const City& c, Rng& rng, double horizon) {
    // Most pictures are in daylight; some catch the golden hour or a pink dusk.
    double mood = rng.uniform();
    Colour top = c.skyTop, bottom = c.skyBottom;
    if (mood > 0.85) {
        top = Colour::hex(0x6A5ACD).mix(c.skyTop, 0.25);
        bottom = Colour::hex(0xFFB3A7);
    } else if (mood > 0.68) {
        top = c.skyTop.mix(Colour::hex(0xFFB347), 0.45);
        bottom = Colour::hex(0xFFE2A8);
    }
    SceneObject skyObj = make(Thing::Sky, 0, 0, kSize, horizon + 2, top);
    skyObj.b = bottom;
    push(s, skyObj, false);
    bool left = rng.chance(0.5);
    push(s, make(Thing::Sun, left ? 18 : 412, 16, 70, 70, pal::yellow), true);
    int clouds = rng.intRange(2, 3);
    for (int i = 0; i < clouds; ++i) {
        double x = 110 + i * 120 + rng.range(-20, 20);
        push(s, make(Thing::Cloud, x, rng.range(20, 80), rng.range(70, 90), 36, pal::white), true);
    }
    double bx = rng.range(60, 380);
    push(s, make(Thing::Bird, bx, rng.range(110, 140), 36, 26, brightColour(rng)), true);
    if (rng.chance(0.5)) {
        push(s,
             make(Thing::Kite, rng.range(40, 400), rng.range(130, 160), 44, 70, brightColour(rng)),
             true);
    }
}

void SceneComposer::foreground(Scene& s, const City& c, Rng& rng, double top, double bottom,
                               double maxHeight) {
    (void)c;
    // Slots along the front keep things apart so no two differences touch.
    const Thing kinds[] = {Thing::Lamp,     Thing::Bench,  Thing::Tree, Thing::Hydrant,
                           Thing::Mailbox,  Thing::Flower, Thing::Cat,  Thing::Critter,
                           Thing::Umbrella, Thing::Bush};
    double x = rng.range(6, 24);
    while (x < kSize - 40) {
        Thing t = kinds[rng.intRange(0, 9)];
        double w = 40, h = 50;
        switch (t) {
            case Thing::Lamp:
                w = 30;
                h = 96;
                break;
            case Thing::Bench:
                w = 78;
                h = 40;
                break;
            case Thing::Tree:
                w = 66;
                h = 100;
                break;
            case Thing::Hydrant:
                w = 30;
                h = 42;
                break;
            case Thing::Mailbox:
                w = 36;
                h = 58;
                break;
            case Thing::Flower:
                w = 48;
                h = 50;
                break;
            case Thing::Cat:
                w = 54;
                h = 46;
                break;
            case Thing::Critter:
                w = 52;
                h = 56;
                break;
            case Thing::Umbrella:
                w = 70;
                h = 78;
                break;
            case Thing::Bush:
                w = 70;
                h = 42;
                break;
            default:
                break;
        }
        if (x + w > kSize - 4) {
            break;
        }
        if (h > maxHeight) {
            continue;
        }
        double y = std::min(bottom - h - rng.range(2, 12), std::max(top, bottom - h - 20));
        Colour col = t == Thing::Tree || t == Thing::Bush ? pal::green.mix(brightColour(rng), 0.15)
                                                          : brightColour(rng);
        push(s, make(t, x, y, w, h, col, rng.intRange(0, 3)), true);
        x += w + rng.range(14, 34);
    }
}

Scene SceneComposer::compose(const City& c, const Landmark& lm, Layout layout, Rng& rng) {
    Scene s;
    double horizon = layout == Layout::Park ? 320 : (layout == Layout::Harbour ? 300 : 340);
    sky(s, c, rng, horizon);
    SceneObject skyline = make(Thing::Skyline, 0, horizon - 110, kSize, 112,
                               c.buildings[0].mix(c.skyBottom, 0.55), rng.intRange(0, 9));
    push(s, skyline, false);
    bool plaza = layout == Layout::Plaza;
    double lw = plaza ? 220 : rng.range(120, 150);
    double lh = plaza ? 300 : rng.range(210, 250);
    double lx = plaza ? 140 : rng.range(30, kSize - lw - 30);
    SceneObject mark = make(Thing::Landmark, lx, horizon - lh + 4, lw, lh, lm.colour);
    mark.landmark = lm.kind;
    push(s, mark, false);

    if (layout == Layout::Street || layout == Layout::Plaza) {
        // A row of houses, leaving the landmark in view.
        double x = rng.range(-20, 0);
        while (x < kSize) {
            double bw = rng.range(86, 120);
            double bh = rng.range(110, 160);
            bool overLandmark = x + bw > lx + 20 && x < lx + lw - 20;
            if (overLandmark || plaza) {
                bh = rng.range(70, 95);
            }
            double by = horizon - bh;
            Colour bc = c.buildings[static_cast<size_t>(rng.intRange(0, 2))];
            push(s, make(Thing::Building, x, by, bw, bh, bc, rng.intRange(0, 5)), false);
            // Windows in a grid; a few of them may become differences.
            int cols = bw > 100 ? 3 : 2;
            double ww = 26, wh = 32;
            double gap = (bw - cols * ww) / (cols + 1);
            for (double wy = by + 14; wy + wh < horizon - 44; wy += wh + 14) {
                for (int i = 0; i < cols; ++i) {
                    double wx = x + gap + i * (ww + gap);
                    if (wx < 2 || wx + ww > kSize - 2) {
                        continue;
                    }
                    push(s, make(Thing::Window, wx, wy, ww, wh, bc.darker(0.25)), rng.chance(0.5));
                }
            }
            if (x + bw / 2 > 30 && x + bw / 2 < kSize - 30) {
                double aw = std::min(bw - 16, 70.0);
                push(
                    s,
                    make(Thing::Awning, x + (bw - aw) / 2, horizon - 34, aw, 28, brightColour(rng)),
                    true);
                if (rng.chance(0.4) && by > 40) {
                    push(s, make(Thing::Flag, x + bw / 2 - 4, by - 48, 40, 42, brightColour(rng)),
                         true);
                }
            }
            x += bw + rng.range(4, 14);
        }
    } else if (layout == Layout::Park) {
        for (int i = 0; i < 3; ++i) {
            double tx = 20 + i * 170 + rng.range(-10, 20);
            push(s, make(Thing::Tree, tx, horizon - 100, 72, 112, pal::green.darker(0.1), i), true);
        }
        int balloons = rng.intRange(2, 3);
        for (int i = 0; i < balloons; ++i) {
            push(s,
                 make(Thing::Balloon, 90 + i * 130 + rng.range(-20, 20), rng.range(170, 200), 34,
                      60, brightColour(rng)),
                 true);
        }
    }

    if (layout == Layout::Harbour) {
        push(s, make(Thing::Water, 0, horizon, kSize, 130, pal::sky.darker(0.1)), false);
        int boats = 3;
        double bx = rng.range(10, 40);
        for (int i = 0; i < boats && bx < kSize - 90; ++i) {
            push(s, make(Thing::Boat, bx, horizon + rng.range(20, 40), 84, 70, brightColour(rng)),
                 true);
            bx += 84 + rng.range(50, 80);
        }
        push(s,
             make(Thing::Ground, 0, horizon + 130, kSize, kSize - horizon - 130,
                  Colour::hex(0xC9A27E), 3),
             false);
        foreground(s, c, rng, horizon + 140, kSize);
    } else if (layout == Layout::Park) {
        push(s, make(Thing::Ground, 0, horizon, kSize, kSize - horizon, c.ground, 2), false);
        // A row of small things further back, then the front row.
        foreground(s, c, rng, horizon + 30, horizon + 96, 60);
        foreground(s, c, rng, horizon + 110, kSize - 4);
    } else {
        push(s, make(Thing::Road, -2, horizon, kSize + 4, 70, pal::grey), false);
        double cx = rng.range(10, 60);
        while (cx < kSize - 110) {
            push(s, make(Thing::Car, cx, horizon + 8, 104, 50, brightColour(rng)), true);
            cx += 104 + rng.range(60, 140);
        }
        push(s,
             make(Thing::Ground, -2, horizon + 70, kSize + 4, kSize - horizon - 70,
                  c.ground.mix(pal::cream, 0.5), 1),
             false);
        foreground(s, c, rng, horizon + 76, kSize - 2);
    }
    return s;
}

}  // namespace assetkit
