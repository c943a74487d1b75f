/*
 * Lays out a stage's scene and decides how one of its objects changes. compose finds the layout
 * function of the kind in kKinds and lets it fill a Scene through a SceneKit; assignChange makes a
 * weighted draw among the supported changes, then sets colour, scale and shift. Both draw from the
 * caller's Rng, so the order of calls affects the outcome.
 */
#include "assetkit/SceneComposer.h"

#include <cmath>
#include <iterator>

#include "assetkit/scenes/SceneKit.h"

namespace assetkit {

namespace {

struct Kind {
    SceneKind kind;
    const char* name;
    void (*compose)(SceneKit&);
};

// In the order of SceneKind.
const Kind kKinds[] = {
    {SceneKind::Street, "street", composeStreet},
    {SceneKind::Park, "park", composePark},
    {SceneKind::Harbour, "harbour", composeHarbour},
    {SceneKind::Market, "market", composeMarket},
    {SceneKind::Beach, "beach", composeBeach},
    {SceneKind::SnowTown, "snow town", composeSnowTown},
    {SceneKind::NightCity, "night city", composeNightCity},
    {SceneKind::Station, "station", composeStation},
    {SceneKind::Cafe, "cafe", composeCafe},
    {SceneKind::LivingRoom, "living room", composeLivingRoom},
    {SceneKind::Museum, "museum hall", composeMuseum},
    {SceneKind::Garden, "garden", composeGarden},
    {SceneKind::Farm, "farm", composeFarm},
    {SceneKind::Plaza, "landmark square", composePlaza},
};

// Checks the count only. The order must be kept by hand, because name and compose use the enum
// value as the index.
static_assert(std::size(kKinds) == static_cast<size_t>(SceneKind::Count), "one entry a kind");

double distance(const Colour& a, const Colour& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// A new colour far from the old one on easy stages, nearer (but still plain to see) on hard.
Colour recolour(const Colour& a, double difficulty, Rng& rng) {
    // The accepted distance runs from 0.9 to 1.8 at difficulty 0 and from 0.55 to 1.45 at
    // difficulty 1.
    double least = 0.9 - 0.35 * difficulty;
    for (int i = 0; i < 30; ++i) {
        Colour b = pal::props[rng.intRange(0, 9)];
        double d = distance(a, b);
        if (d > least && d < least + 0.9) {
            return b;
        }
    }
    // After 30 misses the inverse colour is used, so the search ends.
    return Colour{1 - a.r, 1 - a.g, 1 - a.b, 1};
}

}  // namespace

const char* SceneComposer::name(SceneKind kind) {
    return kKinds[static_cast<size_t>(kind)].name;
}

Scene SceneComposer::compose(const City& city, int landmark, SceneKind kind, Rng& rng) {
    Scene s;
    SceneKit kit(s, city, landmark, rng);
    kKinds[static_cast<size_t>(kind)].compose(kit);
    return s;
}

void SceneComposer::assignChange(SceneObject& o, double difficulty, Rng& rng) {
    // Easy stages change whole things; harder ones turn to details, shapes and patterns.
    struct Weighted {
        Change change;
        double weight;
    };
    double d = difficulty;
    bool whole = d < 0.05;
    const Weighted all[] = {
        {Change::Remove, 2.5 * (1 - d) + 0.4},
        {Change::Add, 2.0 * (1 - d) + 0.4},
        {Change::Recolour, 2.0},
        {Change::Detail, whole ? 0 : 0.4 + 2.2 * d},
        {Change::LoseDetail, whole ? 0 : 0.3 + 2.0 * d},
        {Change::Flip, whole ? 0 : 0.3 + 1.4 * d},
        {Change::Resize, whole ? 0 : 0.3 + 1.2 * d},
        {Change::Move, whole ? 0 : 0.3 + 1.0 * d},
        {Change::Pattern, whole ? 0 : 0.3 + 1.8 * d},
    };
    double total = 0;
    for (const Weighted& w : all) {
        if (ThingPainter::supports(o.thing, w.change)) {
            total += w.weight;
        }
    }
    o.change = Change::None;
    if (total <= 0) {
        return;
    }
    // Walks the weights until pick is used up. At difficulty 0 with the first three supported, the
    // total is 7.3; a pick of 5 leaves 2.1 after Remove and -0.3 after Add, so Add wins.
    double pick = rng.range(0, total);
    for (const Weighted& w : all) {
        if (!ThingPainter::supports(o.thing, w.change) || w.weight <= 0) {
            continue;
        }
        o.change = w.change;
        pick -= w.weight;
        if (pick <= 0) {
            break;
        }
    }
    // Colour, scale and shift are set whatever change was picked.
    o.b = recolour(o.a, d, rng);
    // Difficulty 0 scales to 1.45 or 0.64, difficulty 1 to 1.25 or 0.8.
    double grow = 0.45 - 0.2 * d;
    o.scale = rng.chance(0.5) ? 1 + grow : 1 - grow * 0.8;
    o.dx = (rng.chance(0.5) ? 1 : -1) * o.w * (0.9 - 0.35 * d);
    // Turns the shift round if it would leave the 4 pixel margin: x 420, width 100 and shift 90
    // reach 610, beyond 496, so the shift becomes -90.
    if (o.x + o.dx < 4 || o.x + o.w + o.dx > kSize - 4) {
        o.dx = -o.dx;
    }
}

}  // namespace assetkit
