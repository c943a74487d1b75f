#pragma once

#include "server/CommandTable.h"

namespace server {

// Stage play: starting a stage, the match's opponents, booking a completion, items used in a
// stage, the one more chance earned with a video, and the weekly leaderboard.
class StageCommands {
  public:
    static void registerIn(CommandTable& table);

    static void postStageStart(CommandContext& ctx);
    static void getMatchStageInfo(CommandContext& ctx);
    static void postStageCompleted(CommandContext& ctx);
    static void postStageUseItem(CommandContext& ctx);
    static void postStageAdsItem(CommandContext& ctx);
    static void getLeaderBoard(CommandContext& ctx);

  private:
    static void completeLandmark(CommandContext& ctx);
};

}  // namespace server
