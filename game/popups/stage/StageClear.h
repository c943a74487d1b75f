#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

// The short banner at the end of a stage: two faces alternating while they bob, and the
// stamp of the result. It closes itself 1.5 s after it has opened.
class StageClear : public BasePopup {
  public:
    static constexpr float SHOW_TIME = 1.5f;
    static constexpr int TAG_FACE_A = 1;
    static constexpr int TAG_FACE_B = 2;
    static constexpr int TAG_BANNER = 3;

    static engine::RefPtr<StageClear> create(int starCount, bool landmark);
    bool initWithParams(int starCount, bool landmark);
    std::string getClassName() const override { return "StageClear"; }
    void onInit() override;

    // The banner picture for the result.
    static std::string bannerFor(int starCount, bool landmark);

    StageClear() = default;
};
