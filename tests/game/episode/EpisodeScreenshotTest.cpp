// The map in its marker states and the open leaderboard, drawn on the CPU and compared with
// stored pictures. GG_UPDATE_SCREENSHOTS=1 stores new references.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>

#include "episode/EpisodeMain.h"
#include "episode/LeaderBoard.h"
#include "game/episode/EpisodeFixture.h"

namespace {

namespace fs = std::filesystem;

fs::path references() {
    return fs::path(__FILE__).parent_path() / "reference";
}

class EpisodeScreenshotTest : public EpisodeTest {};

TEST_F(EpisodeScreenshotTest, ANewPlayersMapHasOneOpenStageWithThePointerAndEverythingElseLocked) {
    setProgress(1, 0, 0);
    ASSERT_NE(showEpisode(), nullptr);
    wait(0.5f);
    expectScreenshot(references(), "map_new_player");
}

TEST_F(EpisodeScreenshotTest, ClearedStagesShowTheirStarsAndLandmarksAreBuiltOpenOrLocked) {
    // Stars 1, 2, 3 in turn; landmark 1 built, landmark 2 open, landmark 3 locked.
    std::string stages;
    for (int s = 1; s <= 12; ++s) {
        stages += (s > 1 ? "," : "") + std::string(R"({"stage":)") + std::to_string(s) +
                  R"(,"star":)" + std::to_string((s - 1) % 3 + 1) + "}";
    }
    setProfile(R"({"useridx":"7","name":"Ana","life":12,"lifemax":20,"coin":12500,"hint":4,)"
               R"("score":345,"stage":12,"episodes":[{"episode":1}],"stages":[)" +
               stages + R"(],"landmarks":[{"stage":1,"star":2}]})");
    // Stage 12 was just improved: the pointer hops on to stage 13. The leaderboard has been
    // seen in this run already.
    EpisodeMain::m_UpdateStage = 12;
    EpisodeMain::m_OpenRankList = false;
    ASSERT_NE(showEpisode(), nullptr);
    wait(2.f);
    expectScreenshot(references(), "map_progress");
}

TEST_F(EpisodeScreenshotTest, TheOpenLeaderboardShowsTheRankingAndLastWeeksWinners) {
    setProfile(R"({"useridx":"7","name":"Ana","life":5,"lifemax":20,"coin":50,"hint":2,)"
               R"("score":120,"stage":3,"weeklyseconds":90061,"episodes":[{"episode":1}],)"
               R"("stages":[{"stage":1,"star":3},{"stage":2,"star":3},{"stage":3,"star":3}],)"
               R"("lastrank":[{"name":"Kim","score":900},{"name":"Lou","score":700},)"
               R"({"name":"Max","score":500}]})");
    EpisodeMain* main = showEpisode();
    ASSERT_NE(main, nullptr);
    wait(0.5f);
    main->onOpenLeaderBoard();
    wait(0.4f);
    rapidjson::Document answer;
    answer.Parse(R"({"leaderbaord":[{"name":"Kim","useridx":"3","score":410},)"
                 R"({"name":"Ana","useridx":"7","score":120},{"name":"Lou","useridx":"4",)"
                 R"("score":90},{"name":"Noa","useridx":"5","score":40}]})");
    main->getLeaderBoard()->onLeaderBoardList(true, answer);
    wait(0.1f);
    expectScreenshot(references(), "leaderboard_open");
}

}  // namespace
