#pragma once

#include <mutex>
#include <random>
#include <string_view>

#include "server/FaultPlan.h"

namespace server {

// Draws the fault, if any, for each answer of the game endpoint. Thread-safe.
class FaultInjector {
  public:
    explicit FaultInjector(FaultPlan plan);

    FaultKind pick(std::string_view command);
    int delayMs() const { return _plan.delayMs; }

  private:
    FaultPlan _plan;
    std::mutex _mutex;
    std::mt19937_64 _rng;
};

}  // namespace server
