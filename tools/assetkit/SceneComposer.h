#pragma once

#include <vector>

#include "assetkit/CityCatalog.h"
#include "assetkit/Rng.h"
#include "assetkit/ThingPainter.h"

namespace assetkit {

// One stage picture as a list of things in drawing order (back to front), with the indices of
// the things that may become differences.
struct Scene {
    std::vector<SceneObject> objects;
    std::vector<size_t> candidates;
};

// The kinds of place a stage picture shows.
enum class SceneKind {
    Street,
    Park,
    Harbour,
    Market,
    Beach,
    SnowTown,
    NightCity,
    Station,
    Cafe,
    LivingRoom,
    Museum,
    Garden,
    Farm,
    Plaza,  // the landmark stage's square
    Count
};

class SceneComposer {
  public:
    static constexpr int kSize = 500;
    static const char* name(SceneKind kind);
    // Lays out a scene of the kind for the city; positions come from rng, so every picture
    // has its own layout.
    static Scene compose(const City& city, int landmark, SceneKind kind, Rng& rng);
    // Gives a candidate a change of a kind the thing supports; the higher the difficulty
    // (0..1), the smaller and subtler the change.
    static void assignChange(SceneObject& o, double difficulty, Rng& rng);
};

}  // namespace assetkit
