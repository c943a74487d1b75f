#pragma once

#include <string>

#include "engine/scene/Node.h"

// The episode flag, the episode's name and the stage's title, top left of the stage.
class InfoPanel : public engine::Node {
  public:
    static engine::RefPtr<InfoPanel> create(int stage);
    bool initWithParams(int stage);
    std::string getClassName() const override { return "InfoPanel"; }

    // The landmark's name in the current language, else in English.
    static std::string getLandmarkName(int landmark);

    InfoPanel() = default;
};
