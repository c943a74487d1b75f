#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class SpriteButton;

// Announces that a city's four landmarks are complete. Its button closes it with the city
// as the result's value and the flag set, and the visit's chain then opens the gift.
class AllLandMark : public BasePopup {
  public:
    static constexpr int TAG_GO_BUTTON = 1;
    static constexpr int TAG_NAME = 10;  // + 0..3

    static engine::RefPtr<AllLandMark> create(int episode);
    bool initWithParams(int episode);
    std::string getClassName() const override { return "AllLandMark"; }

    void onGoLandmarkReward();
    SpriteButton* getGoButton() const;
    int getEpisode() const { return episode; }

    AllLandMark() = default;

  private:
    int episode = 1;
};
