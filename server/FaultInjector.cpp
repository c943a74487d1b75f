/*
 * Turns one random number per covered command into at most one fault, by laying the plan's rates
 * end to end from 0 towards 1.
 */
#include "server/FaultInjector.h"

namespace server {

// Seed 0 takes a random seed; any other value repeats the same sequence of rolls.
FaultInjector::FaultInjector(FaultPlan plan)
    : _plan(std::move(plan)), _rng(_plan.seed != 0 ? _plan.seed : std::random_device{}()) {}

FaultKind FaultInjector::pick(std::string_view command) {
    if (!_plan.active() || !_plan.covers(command)) {
        return FaultKind::None;
    }
    double roll = 0;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        roll = std::uniform_real_distribution<double>(0.0, 1.0)(_rng);
    }
    const std::pair<double, FaultKind> shares[] = {
        {_plan.drop, FaultKind::Drop},           {_plan.delay, FaultKind::Delay},
        {_plan.status500, FaultKind::Status500}, {_plan.httpError, FaultKind::HttpError},
        {_plan.garbage, FaultKind::Garbage},     {_plan.expired, FaultKind::Expired},
    };
    // With only drop 0.1 and delay 0.2 set, a roll of 0.05 drops, 0.25 delays and 0.6 passes every
    // edge and gives None.
    double edge = 0;
    for (const auto& [share, kind] : shares) {
        edge += share;
        if (roll < edge) {
            return kind;
        }
    }
    return FaultKind::None;
}

}  // namespace server
