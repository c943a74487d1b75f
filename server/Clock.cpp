/*
 * Reads the time from the given source, or from the system clock when that is empty, and adds the
 * fixed shift.
 */
#include "server/Clock.h"

#include <chrono>

namespace server {

Clock::Clock(Source source, std::int64_t shiftSeconds)
    : _source(std::move(source)), _shift(shiftSeconds) {}

std::int64_t Clock::now() const {
    return (_source ? _source() : systemNow()) + _shift;
}

std::int64_t Clock::systemNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace server
