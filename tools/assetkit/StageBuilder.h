#pragma once

#include <string>
#include <vector>

#include "assetkit/CityCatalog.h"
#include "assetkit/Image.h"
#include "assetkit/SceneComposer.h"

namespace assetkit {

// One difference: the patch as it shows on the right picture, transparent outside the change.
struct Patch {
    std::string id;
    int group = 0;
    int x = 0, y = 0;
    Image image{0, 0};
    int changedPixels = 0;
};

struct StepPicture {
    Image picture{0, 0};
    std::vector<Patch> patches;
};

// Paints stage pictures and cuts their differences.
class StageBuilder {
  public:
    static constexpr int kMinChangedPixels = 24 * 24;
    static constexpr int kMinSide = 24;

    // Builds one step; the number of candidates is `count` (5 to 8).
    static StepPicture buildStep(const City& city, const Landmark& landmark, Layout layout,
                                 uint64_t seed, const std::string& key, int count);

  private:
    static bool cutPatch(const Scene& scene, size_t index, const Image& base, Patch& out);
};

}  // namespace assetkit
