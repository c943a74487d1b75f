/*
 * Paints one unchanged picture per step and cuts out of repainted copies the small patches that
 * show a change. buildStep composes a scene, gives the candidates their changes, paints the
 * picture and encodes it; cutPatch then repaints the scene with one object changed and compares
 * the result with the painted picture and with its decoded JPEG. Patches are taken in a scored
 * order as long as they keep clear of those already taken. A scene that yields too few is dropped
 * whole and composed again under a new random key.
 */
#include "assetkit/StageBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace assetkit {

namespace {

// Paints in vector order, so later objects cover earlier ones and a changed object stays hidden
// where something stands in front of it. `changed` is an index into the objects; -1 matches none
// and gives the unchanged picture.
void drawScene(cairo_t* cr, const Scene& s, long changed) {
    for (size_t i = 0; i < s.objects.size(); ++i) {
        ThingPainter::draw(cr, s.objects[i], static_cast<long>(i) == changed);
    }
}

// Grows a byte mask by r pixels in every direction.
std::vector<uint8_t> dilate(const std::vector<uint8_t>& m, int w, int h, int r) {
    // The square neighbourhood is split into a row pass and a column pass, which costs 2(2r+1)
    // reads per pixel instead of (2r+1) squared. With r = 2 a single set pixel becomes a 5 by 5
    // block. Neighbours outside the mask are skipped.
    std::vector<uint8_t> tmp(m.size()), out(m.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t v = 0;
            for (int dx = -r; dx <= r; ++dx) {
                int xx = x + dx;
                if (xx >= 0 && xx < w) {
                    v = std::max(v, m[static_cast<size_t>(y) * w + xx]);
                }
            }
            tmp[static_cast<size_t>(y) * w + x] = v;
        }
    }
    // Reads tmp, not m: the rows are already widened there, and that is what fills the corners of
    // the square.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t v = 0;
            for (int dy = -r; dy <= r; ++dy) {
                int yy = y + dy;
                if (yy >= 0 && yy < h) {
                    v = std::max(v, tmp[static_cast<size_t>(yy) * w + x]);
                }
            }
            out[static_cast<size_t>(y) * w + x] = v;
        }
    }
    return out;
}

// True unless a gap of at least `margin` pixels separates the boxes on one axis. With margin 3, a
// patch at x = 10 that is 30 wide lets the next one start at x = 43, but not at 42.
bool overlaps(const Patch& a, int x, int y, int w, int h, int margin) {
    return !(x >= a.x + a.image.width() + margin || a.x >= x + w + margin ||
             y >= a.y + a.image.height() + margin || a.y >= y + h + margin);
}

}  // namespace

namespace {

// While ok is false the patch holds only its defaults and must not be used.
struct Cut {
    bool ok = false;
    Patch patch;
};

// Cuts the patch of candidate `index`: the right picture's pixels wherever they differ from
// the left one and belong to the changed thing.
Cut cutPatch(const Scene& scene, size_t index, const Image& base,
             const std::vector<unsigned char>& seen) {
    Cut out;
    const SceneObject& o = scene.objects[index];
    const int size = SceneComposer::kSize;
    double rx0, ry0, rx1, ry1;
    ThingPainter::reach(o, rx0, ry0, rx1, ry1);
    // The box is rounded outward, padded and clipped to the picture: a reach starting at 20.6
    // gives 20 - 14 = 6, one starting at 5 gives 0. The padding leaves room for the 2-pixel growth
    // of the masks below.
    int bx = std::max(0, static_cast<int>(std::floor(rx0)) - 14);
    int by = std::max(0, static_cast<int>(std::floor(ry0)) - 14);
    int ex = std::min(size, static_cast<int>(std::ceil(rx1)) + 14);
    int ey = std::min(size, static_cast<int>(std::ceil(ry1)) + 14);
    int w = ex - bx, h = ey - by;
    // An object lying outside the picture makes w or h negative, so this test has to come before
    // the images are created.
    if (w < StageBuilder::kMinSide || h < StageBuilder::kMinSide) {
        return out;
    }
    Image mod(w, h);
    // Moves scene point (bx, by) to pixel (0, 0), so pixel (x, y) here matches (bx + x, by + y) in
    // the base picture.
    cairo_translate(mod.cr(), -bx, -by);
    drawScene(mod.cr(), scene, static_cast<long>(index));
    mod.flush();
    // The silhouette joins the object's old and new forms. If the change shrinks or moves it, the
    // pixels it leaves behind must be covered by the patch too.
    Image sil(w, h);
    cairo_translate(sil.cr(), -bx, -by);
    ThingPainter::draw(sil.cr(), o, false);
    ThingPainter::draw(sil.cr(), o, true);
    sil.flush();

    std::vector<uint8_t> diff(static_cast<size_t>(w) * h), shape(diff.size());
    for (int y = 0; y < h; ++y) {
        const uint32_t* pm = mod.row(y);
        const uint32_t* pb = base.row(by + y) + bx;
        const uint32_t* ps = sil.row(y);
        for (int x = 0; x < w; ++x) {
            uint32_t a = pm[x], b = pb[x];
            int d =
                std::abs(static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF)) +
                std::abs(static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF)) +
                std::abs(static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF));
            // The three channel differences are summed: 10 + 15 + 15 = 40 still counts as equal,
            // 41 as different.
            diff[static_cast<size_t>(y) * w + x] = d > 40 ? 255 : 0;
            shape[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(ps[x] >> 24);
        }
    }
    std::vector<uint8_t> diffGrown = dilate(diff, w, h, 2);
    std::vector<uint8_t> shapeGrown = dilate(shape, w, h, 2);
    // These start values make an empty mask fail the size test below: the width comes out as -1 -
    // w + 1 = -w.
    int minX = w, minY = h, maxX = -1, maxY = -1, changed = 0;
    std::vector<uint8_t> alpha(diff.size());
    const int lo = StageBuilder::kFrameMargin, hi = size - StageBuilder::kFrameMargin;
    for (size_t i = 0; i < alpha.size(); ++i) {
        // Hard edges: inside the mask the patch holds exactly the right picture's pixels.
        uint8_t a = (diffGrown[i] && shapeGrown[i] > 0) ? 255 : 0;
        alpha[i] = a;
        if (a == 0) {
            continue;
        }
        // Undoes i = y * w + x; with w = 50, index 123 is x = 23, y = 2.
        int x = static_cast<int>(i % static_cast<size_t>(w)),
            y = static_cast<int>(i / static_cast<size_t>(w));
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        // Fairness is judged against the JPEG the player sees, away from the frame.
        int px = bx + x, py = by + y;
        // Pixels under the frame stay in the patch and its bounds, but add nothing to the visible
        // count.
        if (px < lo || px >= hi || py < lo || py >= hi) {
            continue;
        }
        uint32_t p = mod.row(y)[x];
        // The decoded picture is read as three bytes per pixel, red first, in rows of kSize
        // pixels.
        size_t q = (static_cast<size_t>(py) * size + static_cast<size_t>(px)) * 3;
        int d = std::abs(static_cast<int>((p >> 16) & 0xFF) - seen[q]) +
                std::abs(static_cast<int>((p >> 8) & 0xFF) - seen[q + 1]) +
                std::abs(static_cast<int>(p & 0xFF) - seen[q + 2]);
        changed += d > StageBuilder::kVisibleDifference;
    }
    if (changed < StageBuilder::kMinChangedPixels || maxX - minX + 1 < StageBuilder::kMinSide ||
        maxY - minY + 1 < StageBuilder::kMinSide) {
        return out;
    }
    int pw = maxX - minX + 1, ph = maxY - minY + 1;
    Image patch(pw, ph);
    for (int y = 0; y < ph; ++y) {
        const uint32_t* src = mod.row(minY + y) + minX;
        uint32_t* dst = patch.row(y);
        for (int x = 0; x < pw; ++x) {
            uint32_t a = alpha[static_cast<size_t>(minY + y) * w + minX + x];
            uint32_t p = src[x];
            // Cairo's ARGB format wants colours multiplied by alpha. With alpha 255 a red of 200
            // stays 200; with 0 the whole pixel becomes zero.
            uint32_t r = ((p >> 16) & 0xFF) * a / 255, g = ((p >> 8) & 0xFF) * a / 255,
                     b = (p & 0xFF) * a / 255;
            dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // The pixels were written past cairo, which has to be told before it uses the surface again.
    cairo_surface_mark_dirty(patch.surface());
    out.patch.x = bx + minX;
    out.patch.y = by + minY;
    out.patch.image = std::move(patch);
    out.patch.changedPixels = changed;
    out.patch.group = static_cast<int>(o.thing);
    out.patch.change = o.change;
    out.patch.sky = ThingPainter::inSky(o.thing);
    out.ok = true;
    return out;
}

}  // namespace

StepPicture StageBuilder::buildStep(const City& city, const StepPlan& plan, uint64_t seed,
                                    const std::string& key) {
    for (int attempt = 0;; ++attempt) {
        // The attempt number is part of the key, so a retry draws other numbers instead of
        // repeating the failed scene. The scene, its changes and the order below share this one
        // source, so an extra draw anywhere shifts what follows.
        Rng rng = Rng::forKey(seed, key + "/try" + std::to_string(attempt));
        Scene scene = SceneComposer::compose(city, plan.landmark, plan.kind, rng);
        for (size_t i : scene.candidates) {
            SceneComposer::assignChange(scene.objects[i], plan.difficulty, rng);
        }
        StepPicture step;
        step.objects = scene.objects.size();
        step.picture = Image(SceneComposer::kSize, SceneComposer::kSize);
        drawScene(step.picture.cr(), scene, -1);
        step.picture.flush();
        step.jpeg = step.picture.encodeJpeg(kJpegQuality);
        int jw = 0, jh = 0;
        std::vector<unsigned char> seen = Image::decodeJpeg(step.jpeg, jw, jh);

        // Easy stages try big things first, hard ones small things first.
        std::vector<std::pair<double, size_t>> order;
        // Runs from 1 at difficulty 0 through 0 at 0.5 to -1 at 1. At bias 1 an area of 10000
        // scores 9.2 and one of 400 scores 6.0; the random part stays within 2.5, so the larger
        // goes first. At bias 0 chance alone decides.
        double bias = 1 - 2 * plan.difficulty;
        for (size_t i : scene.candidates) {
            const SceneObject& o = scene.objects[i];
            if (o.change == Change::None) {
                continue;
            }
            double area = std::max(1.0, o.w * o.h);
            order.emplace_back(bias * std::log(area) + rng.range(0, 2.5), i);
        }
        std::sort(order.begin(), order.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<int> used(static_cast<size_t>(Thing::Count), 0);
        bool skyTaken = false;
        for (const auto& [score, idx] : order) {
            if (static_cast<int>(step.patches.size()) >= plan.count) {
                break;
            }
            const SceneObject& o = scene.objects[idx];
            if (skyTaken && ThingPainter::inSky(o.thing)) {
                continue;
            }
            Cut cut = cutPatch(scene, idx, step.picture, seen);
            if (!cut.ok) {
                continue;
            }
            Patch& p = cut.patch;
            bool clash = false;
            for (const Patch& q : step.patches) {
                clash = clash || overlaps(q, p.x, p.y, p.image.width(), p.image.height(), 3);
            }
            if (clash) {
                continue;
            }
            skyTaken = skyTaken || p.sky;
            // Counts accepted patches only, so the numbers of a thing run 1, 2, 3 without gaps.
            int n = ++used[static_cast<size_t>(o.thing)];
            p.id = std::string(ThingPainter::name(o.thing)) + "_" + std::to_string(n);
            step.patches.push_back(std::move(p));
        }
        int got = static_cast<int>(step.patches.size());
        // The first six attempts must reach the exact count. From the seventh on five patches are
        // enough, and the thirty-first returns whatever it has, even nothing, which ends the loop.
        // Callers must therefore go by patches.size(), not plan.count.
        if (got == plan.count || (attempt >= 6 && got >= 5) || attempt >= 30) {
            return step;
        }
    }
}

}  // namespace assetkit
