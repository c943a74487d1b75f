/*
 * Converts between epoch seconds, day and week numbers, and calendar dates, all by integer
 * arithmetic in UTC. Rounding goes down throughout, so times before 1970 land in the right day and
 * week too.
 */
#include "server/Calendar.h"

#include <cstdio>

namespace server {

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kFirstMonday = 4;  // 1970-01-01 was a Thursday

// Plain division rounds toward zero and would put second -1 into day 0; this gives day -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

}  // namespace

std::int64_t Calendar::dayOf(std::int64_t epochSeconds) {
    return floorDiv(epochSeconds, kDay);
}

std::int64_t Calendar::weekOf(std::int64_t epochSeconds) {
    // Day 4 is week 0, and day 3, the Sunday before, is week -1.
    return floorDiv(dayOf(epochSeconds) - kFirstMonday, 7);
}

std::int64_t Calendar::weekStart(std::int64_t week) {
    return (week * 7 + kFirstMonday) * kDay;
}

std::int64_t Calendar::secondsLeftInWeek(std::int64_t epochSeconds) {
    // Ranges from 1 to 604800: exactly on Monday 00:00 a full week is left, never 0.
    return weekStart(weekOf(epochSeconds) + 1) - epochSeconds;
}

// Civil date from a day count (Howard Hinnant's algorithm).
Calendar::Date Calendar::dateOf(std::int64_t epochSeconds) {
    // Counts from 0000-03-01, so a leap day falls at the end of its year. Day 0 gives era 4, yoe
    // 369, doy 306 and mp 10, hence 1970-01-01.
    const std::int64_t z = dayOf(epochSeconds) + 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return Date{static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

std::int64_t Calendar::epochOf(const Date& date) {
    // January and February belong to the year that began the March before, as in dateOf.
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t m = date.month;
    // The day is simply added, so January 32 comes out as February 1.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + date.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return (era * 146097 + doe - 719468) * kDay;
}

std::string Calendar::isoDate(std::int64_t epochSeconds) {
    const Date d = dateOf(epochSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

}  // namespace server
