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
    int changedPixels = 0;  // visibly changed against the picture the player sees
    Change change = Change::None;
    bool sky = false;
};

struct StepPicture {
    Image picture{0, 0};
    std::vector<unsigned char> jpeg;  // the picture as the player gets it
    std::vector<Patch> patches;
    size_t objects = 0;
};

// What a step asks of its pictures.
struct StepPlan {
    int landmark = 1;  // the landmark shown (number 1..96)
    SceneKind kind = SceneKind::Street;
    double difficulty = 0;  // 0 (first city) .. 1 (hardest landmark stages)
    int count = 5;          // candidates wanted, 5 to 8
};

// Paints stage pictures and cuts their differences.
class StageBuilder {
  public:
    static constexpr int kMinChangedPixels = 24 * 24;
    static constexpr int kMinSide = 24;
    // The picture frame covers a few pixels of each edge; change there does not count.
    static constexpr int kFrameMargin = 8;
    // A pixel counts as changed when its channels differ by this much in sum.
    static constexpr int kVisibleDifference = 60;
    static constexpr int kJpegQuality = 72;

    static StepPicture buildStep(const City& city, const StepPlan& plan, uint64_t seed,
                                 const std::string& key);
};

}  // namespace assetkit
