#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

class UserRankItem;

// The in-stage ranking: one row per match participant, ranked by finds, while the opponents'
// recorded finds are replayed against the match clock.
class RankPanel : public engine::Node {
  public:
    static constexpr float ROW_SPACING = 165.f;
    static constexpr float TICK = 0.1f;

    static engine::RefPtr<RankPanel> create();
    bool init() override;
    std::string getClassName() const override { return "RankPanel"; }

    void onEnter() override;
    void onUpdatePoint(float dt);
    void onSpotItHandler();
    void onRankArrage();
    static bool onSort(const UserRankItem* a, const UserRankItem* b);

    const std::vector<engine::RefPtr<UserRankItem>>& getRows() const { return rows; }
    float getElapsed() const { return elapsed; }

    RankPanel() = default;

  private:
    void sortRows();
    float rowX(int position) const;

    std::vector<engine::RefPtr<UserRankItem>> rows;
    float elapsed = 0.f;
    int count = 4;
};
