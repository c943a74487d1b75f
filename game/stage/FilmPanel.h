#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

class SpriteAnimation;

// How many differences of the step are left: a counter in match stages, one pointer per
// difference (checked when found) in landmark stages.
class FilmPanel : public engine::Node {
  public:
    static engine::RefPtr<FilmPanel> create();
    bool init() override;
    std::string getClassName() const override { return "FilmPanel"; }

    void onUpdate();
    void onSpotIt(const std::string& id);

    SpriteAnimation* getCounter() const { return counter.get(); }
    const std::vector<std::string>& getIds() const { return ids; }

    FilmPanel() = default;

  private:
    void buildPointers();

    bool landmark = false;
    engine::RefPtr<SpriteAnimation> counter;
    std::vector<std::string> ids;
};
