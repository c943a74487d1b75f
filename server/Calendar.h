#pragma once

#include <cstdint>
#include <string>

namespace server {

// Day and week arithmetic in UTC. Days count from the Unix epoch; weeks start on Monday
// 00:00 UTC and count from the first Monday after the epoch (1970-01-05).
class Calendar {
  public:
    struct Date {
        int year;
        int month;
        int day;
    };

    static std::int64_t dayOf(std::int64_t epochSeconds);
    static std::int64_t weekOf(std::int64_t epochSeconds);
    static std::int64_t weekStart(std::int64_t week);
    static std::int64_t secondsLeftInWeek(std::int64_t epochSeconds);
    static Date dateOf(std::int64_t epochSeconds);
    static std::int64_t epochOf(const Date& date);
    // "YYYY-MM-DD", the form the passport shows.
    static std::string isoDate(std::int64_t epochSeconds);
};

}  // namespace server
