#pragma once

#include <vector>

#include "assetkit/CityCatalog.h"
#include "assetkit/Rng.h"
#include "assetkit/ThingPainter.h"

namespace assetkit {

// One stage picture as a list of things in drawing order, with the indices of the things that
// may become differences.
struct Scene {
    std::vector<SceneObject> objects;
    std::vector<size_t> candidates;
};

enum class Layout { Street, Park, Harbour, Plaza };

class SceneComposer {
  public:
    static constexpr int kSize = 500;
    static Scene compose(const City& city, const Landmark& landmark, Layout layout, Rng& rng);
    // Gives candidate i a change of a kind the thing supports.
    static void assignChange(SceneObject& o, Rng& rng);

  private:
    static void sky(Scene& s, const City& c, Rng& rng, double horizon);
    static void foreground(Scene& s, const City& c, Rng& rng, double top, double bottom,
                           double maxHeight = 200);
};

}  // namespace assetkit
