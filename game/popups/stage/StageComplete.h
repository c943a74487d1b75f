#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "net/NetworkRequest.h"
#include "popups/stage/StageOutcome.h"
#include "popups/stage/StagePopup.h"

class SpriteButton;
class TextBox;

// The result of a match: books the play with the server, shows the stars, the points, the
// weekly total the server answers and the ranking, and offers next / good, share and retry.
// Its buttons stay disabled, and the map hears nothing of the play, until the server has
// booked it; without a usable answer it closes at once.
class StageComplete : public StagePopup {
  public:
    static constexpr int BONUS_PER_STAR = 10;
    static constexpr int TAG_BASE_VALUE = 1;
    static constexpr int TAG_BONUS_VALUE = 2;
    static constexpr int TAG_CHARACTER = 3;
    static constexpr int TAG_FAILED_TEXT = 4;
    static constexpr int TAG_WEEKLY = 5;
    static constexpr int TAG_MAIN_BUTTON = 6;
    static constexpr int TAG_SHARE_BUTTON = 7;
    static constexpr int TAG_RETRY_BUTTON = 8;
    // Star slot i is TAG_STAR_SLOT + i, the star earned TAG_STAR + i, its film TAG_FILM + i.
    static constexpr int TAG_STAR_SLOT = 20;
    static constexpr int TAG_STAR = 30;
    static constexpr int TAG_FILM = 40;

    static engine::RefPtr<StageComplete> create(int stage, bool landmark);
    bool initWithParams(int stage, bool landmark);
    std::string getClassName() const override { return "StageComplete"; }
    void onEnter() override;

    void onRequestCompleted(bool success, rapidjson::Document& answer);
    void onNextHandler();
    void onShareHandler();
    void onRetryHandler();
    void onStarAniCompleted();
    // Enables the buttons there are.
    void addButton();

    int getStars() const { return stars; }
    bool isNextStage() const { return nextStage; }
    bool isBooked() const { return booked; }
    const StageOutcome& getOutcome() const { return outcome; }
    SpriteButton* getButton(int tag) const;
    TextBox* getWeeklyTotal() const { return weeklyTotal; }

    StageComplete() = default;

  private:
    void addScores();
    void addStars();
    void addWeeklyRow();
    void addButtons();

    int stars = 0;
    bool nextStage = false;
    bool requested = false;
    bool booked = false;
    StageOutcome outcome;
    TextBox* weeklyTotal = nullptr;
};
