/*
 * Declares a node that holds its child panels through counted references and forwards stage
 * changes to them. Which panels exist is settled in init(), so callers of the getters must allow
 * for null.
 */
#pragma once

#include <string>

#include "engine/scene/Node.h"

class FilmPanel;
class IngameItemPanel;
class InfoPanel;
class RankPanel;
class ScorePanel;
class SpriteButton;
class StepPanel;
class TimePanel;

// The stage's heads-up layer: info, film, item and pause button; the clock in landmark
// stages; the step, rank and score panels in match stages.
class GamePanel : public engine::Node {
  public:
    // Seconds between hint recommendations; entering the scene or a find starts the wait again.
    static constexpr float RECOMMEND_INTERVAL = 30.f;

    static engine::RefPtr<GamePanel> create();
    bool init() override;
    std::string getClassName() const override { return "GamePanel"; }

    void onEnter() override;
    // A new step starts.
    void onUpdate();
    // Call after the stage info has counted the find, since the film and score panels read their
    // totals from it.
    void onSpotItHandler(const std::string& id);
    // Fixed at creation.
    void onUpdateResize() {}

    InfoPanel* getInfoPanel() const { return infoPanel.get(); }
    FilmPanel* getFilmPanel() const { return filmPanel.get(); }
    IngameItemPanel* getItemPanel() const { return itemPanel.get(); }
    SpriteButton* getPauseButton() const { return pauseButton.get(); }
    // Null in match stages.
    TimePanel* getTimePanel() const { return timePanel.get(); }
    // This panel and the next two are null in landmark stages.
    StepPanel* getStepPanel() const { return stepPanel.get(); }
    RankPanel* getRankPanel() const { return rankPanel.get(); }
    ScorePanel* getScorePanel() const { return scorePanel.get(); }

    GamePanel() = default;

  private:
    void onPauseClick();
    void showPausePopup();
    void startRecommend();

    // Set in init() together with the choice of panels, so the two must stay in step.
    bool landmark = false;
    engine::RefPtr<InfoPanel> infoPanel;
    engine::RefPtr<FilmPanel> filmPanel;
    engine::RefPtr<IngameItemPanel> itemPanel;
    engine::RefPtr<SpriteButton> pauseButton;
    engine::RefPtr<TimePanel> timePanel;
    engine::RefPtr<StepPanel> stepPanel;
    engine::RefPtr<RankPanel> rankPanel;
    engine::RefPtr<ScorePanel> scorePanel;
};
