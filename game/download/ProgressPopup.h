#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"
#include "ui/TextBox.h"

// The small modal "loading" overlay shown while the game waits for the server: a hopping
// character over its shadow and a loading text whose dots grow one by one. With autoHide it
// takes itself down once the request queue has run dry.
class ProgressPopup : public BasePopup {
  public:
    static constexpr float STEP = 0.1f;
    static constexpr float TEXT_INTERVAL = 0.2f;
    static constexpr float AUTO_HIDE_CHECK = 5.f;
    static constexpr int NORMAL_TAG = 1;
    static constexpr int HAPPY_TAG = 2;
    static constexpr int SHADOW_TAG = 3;
    static constexpr int TEXT_TAG = 4;

    static engine::RefPtr<ProgressPopup> create(bool autoHide);
    bool initWithParams(bool autoHide);
    std::string getClassName() const override { return "ProgressPopup"; }

    void onUpdateLoading(float dt);

    bool isAutoHide() const { return autoHide; }
    float getElapsed() const { return elapsed; }
    int getShownLength() const { return shownLength; }
    TextBox* getLoadingText() const { return loadingText.get(); }

    ProgressPopup() = default;

  private:
    void startHopping();

    bool autoHide = false;
    float elapsed = 0.f;
    engine::RefPtr<TextBox> loadingText;
    int shownLength = 0;
    std::string fullText;
};
