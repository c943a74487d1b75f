#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class RichTextBox;
class SpriteButton;

// The popup before a landmark stage: the city's four landmarks, the one about to be played
// marked, and Play. Play closes with value = the landmark and flag set; the close button
// closes with value 0.
class LandMarkStage : public BasePopup {
  public:
    static constexpr int TAG_FRAME = 1;
    static constexpr int TAG_TITLE = 2;
    static constexpr int TAG_MESSAGE = 3;
    static constexpr int TAG_PLAY = 4;
    static constexpr int TAG_CLOSE = 5;
    // Card i's pieces are tagged TAG_CARD + 10 * i plus the piece.
    static constexpr int TAG_CARD = 10;
    static constexpr int TAG_CARD_PICTURE = 1;
    static constexpr int TAG_CARD_SPOT = 2;
    static constexpr int TAG_CARD_PLATE = 3;
    static constexpr int TAG_CARD_NAME = 4;

    static engine::RefPtr<LandMarkStage> create(int episode, int landmark, bool allLandmarks);
    bool initWithParams(int episode, int landmark, bool allLandmarks);
    std::string getClassName() const override { return "LandMarkStage"; }

    void onPlayHandler();

    // The landmark's name in the current language, else in English; "" when the definition
    // names it in neither.
    static std::string getLandMarkName(int landmark);

    int getLandmark() const { return landmark; }
    int getEpisode() const { return episode; }
    // Card i's background, or one of its pieces.
    engine::Node* getCard(int i, int piece = 0) const;
    RichTextBox* getMessage() const;
    SpriteButton* getPlayButton() const;

    LandMarkStage() = default;

  private:
    void addCard(int i);
    void addMessage();

    int landmark = 0;
    int episode = 0;
};
