#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class SessionPopups;
class SpriteButton;
class SpriteToggleButton;

// The pause popup of a stage: resume, retry, quit to the map, and the music, effects and
// vibration switches, each shown selected while its setting is off.
class StagePause : public BasePopup {
  public:
    static constexpr int TAG_FRAME = 1;
    static constexpr int TAG_PANEL = 2;
    static constexpr int TAG_TITLE = 3;
    static constexpr int TAG_QUIT = 4;
    static constexpr int TAG_RETRY = 5;
    static constexpr int TAG_CLOSE = 6;
    static constexpr int TAG_MUSIC = 7;
    static constexpr int TAG_EFFECTS = 8;
    static constexpr int TAG_VIBRATION = 9;

    static engine::RefPtr<StagePause> create();
    bool init() override;
    std::string getClassName() const override { return "StagePause"; }

    // Lets the back key open this popup during play and resume the stage when it closes it.
    static void installSessionPopups(SessionPopups& popups);

    void onResumeHandler();
    void onRetryHandler();
    void onQuitHandler();
    void onToggleBGMHandler();
    void onToggleSoundHandler();
    void onToggleVibeHandler();

    SpriteButton* getButton(int tag) const;
    SpriteToggleButton* getToggle(int tag) const;

    StagePause() = default;

  private:
    void addToggle(const char* sheet, bool off, float x, int tag, void (StagePause::*action)());
};
