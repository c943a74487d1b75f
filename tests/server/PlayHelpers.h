#pragma once

#include <string>

#include "server/ServerHarness.h"
#include "server/TestClient.h"

namespace servertest {

// How long the helpers' plays last, on the server's clock and in their "playtime".
constexpr int kPlaySeconds = 60;

// Find times a person could have made: a find every 1.5 s, 2 s more at each new picture pair.
std::string plausibleTimes(int finds);

TestClient::Reply startStage(TestClient& client, int stage, int gameType = 1);
// Books a play now, with a "playtime" of kPlaySeconds.
TestClient::Reply finishStage(TestClient& client, int stage, const std::string& playIdx, int finds,
                              const std::string& timelist);
// Starts and books an ordinary stage with `finds` plausible finds, first waiting for lives
// when they run short; answers the completion.
TestClient::Reply clearStage(ServerHarness& harness, TestClient& client, int stage, int finds);
// Starts and books a landmark stage with all five differences found, some seconds later.
TestClient::Reply buildLandmark(ServerHarness& harness, TestClient& client, int landmark);

}  // namespace servertest
