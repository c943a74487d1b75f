#pragma once

#include "server/Clock.h"
#include "server/OfferSchedule.h"

// A server clock that runs with the real one but, on a seasonal offer's dates, stands past
// the season's end, so a run's first map visit meets no offer popup whatever the date.
inline server::Clock::Source outOfSeasonClock() {
    const std::int64_t now = server::Clock::systemNow();
    int type = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
    const std::int64_t shift =
        server::OfferSchedule::seasonalWindow(now, type, start, end) ? end - now + 3600 : 0;
    return [shift] { return server::Clock::systemNow() + shift; };
}
