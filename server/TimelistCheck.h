#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// Whether a recorded play could have been played by a person: one find time per difference
// found, in seconds from the start, never going back, no faster than a person can find
// differences and change picture pairs, and within the play's own length.
class TimelistCheck {
  public:
    struct Result {
        bool plausible = false;
        std::vector<double> times;
        // The times as "%.2f" values joined by ","; set for a plausible list.
        std::string normalized;
    };

    // `finds` is the number of differences the play claims; `playTime` its length in whole
    // seconds, or empty when the client did not send a usable one.
    static Result check(std::string_view timelist, int finds, std::optional<double> playTime);
    // Whether a play fits the server's own clock: its length was sent, and neither its length
    // nor its last find is longer than the time the server saw pass since the play started.
    static bool fitsClock(const Result& result, std::optional<double> playTime,
                          std::int64_t elapsedSeconds);
    static std::string format(const std::vector<double>& times);
    // A strict decimal number ("12", "3.50"); empty for anything else.
    static std::optional<double> parseNumber(std::string_view text);
};

}  // namespace server
