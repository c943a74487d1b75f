#pragma once

#include <array>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class TextBox;

// Finds so far against the three star thresholds: a bar, "finds/25" and the star marks.
class ScorePanel : public engine::Node {
  public:
    static constexpr float BAR_PIXELS = 126.f;

    static engine::RefPtr<ScorePanel> create();
    bool init() override;
    std::string getClassName() const override { return "ScorePanel"; }

    // After each find: the bar, the text, and at most one new star.
    void onUpdate();

    int getStarsShown() const { return starsShown; }
    engine::Sprite* getBar() const { return bar.get(); }
    TextBox* getScoreText() const { return scoreText.get(); }
    const std::array<float, 3>& getMarks() const { return marks; }

    ScorePanel() = default;

  private:
    std::array<int, 3> thresholds{17, 21, 25};
    std::array<float, 3> marks{};
    int starsShown = 0;
    engine::RefPtr<engine::Sprite> bar;
    // Where the bar's picture starts on its texture (a frame of the stage sheet).
    engine::Vec2 barOrigin;
    engine::RefPtr<TextBox> scoreText;
};
