/*
 * Turns an operator's short setting into cleared stages for a new player, booked through the same
 * ProgressStore calls as a real completion. parse keeps both numbers in range, and applyTo does
 * not check their upper limits again.
 */
#include "server/StartProgress.h"

#include <algorithm>

#include "server/CommandContext.h"
#include "server/GameRules.h"
#include "server/ProgressStore.h"

namespace server {

std::optional<StartProgress> StartProgress::parse(const std::string& text) {
    const std::size_t colon = text.find(':');
    // Without a colon, substr takes the whole text: "5" gives five stages with three stars, "5:2"
    // five with two.
    const std::optional<std::int64_t> stages = CommandContext::parseNumber(text.substr(0, colon));
    std::optional<std::int64_t> stars = 3;
    if (colon != std::string::npos) {
        stars = CommandContext::parseNumber(text.substr(colon + 1));
    }
    if (!stages || *stages < 1 || *stages > GameRules::kStagesPerEpisode || !stars || *stars < 1 ||
        *stars > 3) {
        return std::nullopt;
    }
    return StartProgress{static_cast<int>(*stages), static_cast<int>(*stars)};
}

void StartProgress::applyTo(Database& db, Player& player) const {
    if (stages <= 0) {
        return;
    }
    // The fewest finds that earn the stars.
    const int finds = stars >= 3 ? 25 : stars == 2 ? 21 : 17;
    for (int stage = 1; stage <= stages; ++stage) {
        ProgressStore::bookStage(db, player.id, stage, stars, finds, true);
    }
    // Progress already further on is kept.
    player.stage = std::max(player.stage, stages);
    if (stages == GameRules::lastStageOf(1)) {
        ProgressStore::setEpisodeStatus(db, player.id, 1, ProgressStore::kEpisodeFinished);
    }
}

}  // namespace server
