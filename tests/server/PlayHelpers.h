#pragma once

#include <string>

#include "server/ServerHarness.h"
#include "server/TestClient.h"

namespace servertest {

// Find times a person could have made: a find every 1.5 s, 2 s more at each new picture pair.
std::string plausibleTimes(int finds);

TestClient::Reply startStage(TestClient& client, int stage, int gameType = 1);
TestClient::Reply finishStage(TestClient& client, int stage, const std::string& playIdx, int finds,
                              const std::string& timelist);
// Starts and books an ordinary stage with `finds` plausible finds, first waiting for lives
// when they run short; answers the completion.
TestClient::Reply clearStage(ServerHarness& harness, TestClient& client, int stage, int finds);
// Starts and books a landmark stage with all five differences found.
TestClient::Reply buildLandmark(TestClient& client, int landmark);

}  // namespace servertest
