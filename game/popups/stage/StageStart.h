#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "net/NetworkRequest.h"
#include "popups/stage/StagePopup.h"

class TextBox;
class UserItem;

// The match lobby: asks the server for opponents, fills the four seats one after another,
// counts down 3-2-1-0, takes the match's three lives and closes with value = the stage.
// Closed earlier, it hands value 0 and no stage loads.
class StageStart : public StagePopup {
  public:
    static constexpr int SEATS = 4;
    static constexpr int COUNTDOWN_FROM = 3;
    static constexpr int LIVES_PER_MATCH = 3;
    static constexpr float CLOSE_DELAY = 1.5f;
    static constexpr int TAG_STATUS = 1;
    static constexpr int TAG_CLOSE_BUTTON = 2;
    // Seat i (left to right) is tagged TAG_SEAT + i; flying film i TAG_FILM + i.
    static constexpr int TAG_SEAT = 10;
    static constexpr int TAG_FILM = 20;

    static engine::RefPtr<StageStart> create(int stage);
    bool initWithParams(int stage);
    std::string getClassName() const override { return "StageStart"; }
    void onEnter() override;

    void onRequestCompleted(bool success, rapidjson::Document& answer);
    // Fills the next seat from the left with the next participant.
    void onUpdateUserList();
    // One second of the countdown.
    void onUpdateCount(float dt);

    UserItem* getSeat(int i) const;
    TextBox* getStatus() const { return status; }
    TextBox* getCountdownText() const { return countdownText; }
    int getCountdown() const { return countdown; }
    // The seconds after the answer at which the seats fill, as drawn.
    const std::vector<float>& getFillTimes() const { return fillTimes; }

    StageStart() = default;

  private:
    void flyFilms();
    void startCountdown();

    // Seats still to fill, the next one last.
    std::vector<UserItem*> slots;
    TextBox* status = nullptr;
    TextBox* countdownText = nullptr;
    int countdown = COUNTDOWN_FROM;
    int filled = 0;
    int toFill = 0;
    bool requested = false;
    std::vector<float> fillTimes;
};
