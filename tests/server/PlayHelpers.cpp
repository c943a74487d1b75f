/*
 * Plays stages on behalf of the tests by sending the start and completion requests a game client
 * would send. A play runs in a fixed order: start, move the harness clock on, then complete with
 * the playidx from the start's reply. The caller has to follow that order when using startStage
 * and finishStage separately, while clearStage and buildLandmark go through it themselves.
 */
#include "server/PlayHelpers.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace servertest {

std::string plausibleTimes(int finds) {
    std::string out;
    for (int k = 0; k < finds; ++k) {
        char item[16];
        std::snprintf(item, sizeof item, "%.2f", 2.0 + 1.5 * k + 2.0 * (k / 5));
        out += (k > 0 ? "," : "") + std::string(item);
    }
    return out;
}

TestClient::Reply startStage(TestClient& client, int stage, int gameType) {
    // Stages count from 1. Game type 1 has 20 to an episode, so stage 20 is in episode 1 and stage
    // 21 in episode 2; otherwise there are 4, and stage 5 is already in episode 2.
    const int episode = gameType == 1 ? (stage - 1) / 20 + 1 : (stage - 1) / 4 + 1;
    return client.call("stage/postStageStart", {{"episode", std::to_string(episode)},
                                                {"stage", std::to_string(stage)},
                                                {"gametype", std::to_string(gameType)}});
}

// Works for game type 1 only. It reports kPlaySeconds as the play time, so the clock should have
// moved on by that much since the start.
TestClient::Reply finishStage(TestClient& client, int stage, const std::string& playIdx, int finds,
                              const std::string& timelist) {
    return client.call("stage/postStageCompleted",
                       {{"stage", std::to_string(stage)},
                        {"episode", std::to_string((stage - 1) / 20 + 1)},
                        {"step", "5"},
                        {"playidx", playIdx},
                        {"star", "3"},
                        {"bestscore", std::to_string(finds)},
                        {"timelist", timelist},
                        {"playtime", std::to_string(kPlaySeconds)},
                        {"gametype", "1"}});
}

TestClient::Reply clearStage(ServerHarness& harness, TestClient& client, int stage, int finds) {
    TestClient::Reply start = startStage(client, stage);
    // Only a refusal for lack of lives is worth waiting out, here 3 * 180 = 540 seconds. Any other
    // refusal goes straight to the check below.
    if (start.status() == 200 && start.intOf("life") < 3) {
        harness.advance(3 * 180);
        start = startStage(client, stage);
    }
    // ASSERT cannot be used in a function that returns a value, so a failed start is reported and
    // the completion is still sent.
    EXPECT_EQ(start.status(), 0) << "stage " << stage << ": " << start.json;
    harness.advance(kPlaySeconds);
    return finishStage(client, stage, start.textOf("playidx"), finds, plausibleTimes(finds));
}

// Landmarks are stages of game type 2, four to an episode. Their completion carries no playidx,
// times or play time, so the start's reply is only checked for success.
TestClient::Reply buildLandmark(ServerHarness& harness, TestClient& client, int landmark) {
    const TestClient::Reply start = startStage(client, landmark, 2);
    EXPECT_EQ(start.status(), 0) << "landmark " << landmark << ": " << start.json;
    harness.advance(20);
    return client.call("stage/postStageCompleted",
                       {{"stage", std::to_string(landmark)},
                        {"episode", std::to_string((landmark - 1) / 4 + 1)},
                        {"step", "1"},
                        {"star", "3"},
                        {"bestscore", "5"},
                        {"gametype", "2"}});
}

}  // namespace servertest
