/*
 * Parses a comma-separated list of find times and tests it against the claimed number of finds,
 * the pace limits in GameRules and the play's length. A result starts as not plausible, and
 * check() sets the flag and the normalized text only after the last test passes. fitsClock() is a
 * separate test that compares a parsed result with elapsed server time.
 */
#include "server/TimelistCheck.h"

#include <cmath>
#include <cstdio>

#include "server/GameRules.h"

namespace server {

std::optional<double> TimelistCheck::parseNumber(std::string_view text) {
    if (text.empty() || text.size() > 16) {
        return std::nullopt;
    }
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    bool seenDigit = false;
    bool seenDot = false;
    for (char c : text) {
        if (c == '.') {
            if (seenDot) {
                return std::nullopt;
            }
            seenDot = true;
        } else if (c >= '0' && c <= '9') {
            seenDigit = true;
            if (seenDot) {
                // Each digit after the dot weighs a tenth of the one before: "3.50" gives 3 + 5 *
                // 0.1 + 0 * 0.01 = 3.5.
                scale /= 10;
                fraction += (c - '0') * scale;
            } else {
                whole = whole * 10 + (c - '0');
            }
        } else {
            return std::nullopt;
        }
    }
    // Refuses a lone ".", which passes the character tests above.
    if (!seenDigit) {
        return std::nullopt;
    }
    return whole + fraction;
}

std::string TimelistCheck::format(const std::vector<double>& times) {
    std::string out;
    char item[32];
    for (std::size_t i = 0; i < times.size(); ++i) {
        std::snprintf(item, sizeof item, "%.2f", times[i]);
        if (i > 0) {
            out += ',';
        }
        out += item;
    }
    return out;
}

bool TimelistCheck::fitsClock(const Result& result, std::optional<double> playTime,
                              std::int64_t elapsedSeconds) {
    // Both clocks count whole seconds, so each may be up to one second behind.
    constexpr double kClockSlack = 2.0;
    if (!playTime) {
        return false;
    }
    // With 60 elapsed seconds, a length or last find of up to 62 is accepted.
    const double allowed = static_cast<double>(elapsedSeconds) + kClockSlack;
    return *playTime <= allowed && (result.times.empty() || result.times.back() <= allowed);
}

TimelistCheck::Result TimelistCheck::check(std::string_view timelist, int finds,
                                           std::optional<double> playTime) {
    Result result;
    if (finds < 0 || finds > GameRules::kFindsPerStage) {
        return result;
    }
    if (!timelist.empty()) {
        std::size_t start = 0;
        // The <= lets a trailing comma produce one more, empty item, which parseNumber refuses;
        // "12," is therefore not a valid list.
        while (start <= timelist.size()) {
            std::size_t end = timelist.find(',', start);
            if (end == std::string_view::npos) {
                end = timelist.size();
            }
            std::optional<double> value = parseNumber(timelist.substr(start, end - start));
            if (!value ||
                result.times.size() >= static_cast<std::size_t>(GameRules::kFindsPerStage)) {
                // A malformed or overlong list leaves no times behind, while a list refused by a
                // later test keeps its parsed times with plausible still false.
                result.times.clear();
                return result;
            }
            result.times.push_back(*value);
            start = end + 1;
        }
    }
    // An empty list passes here only when no finds are claimed.
    if (static_cast<int>(result.times.size()) != finds) {
        return result;
    }
    // Times are whole seconds on the client, so one second of slack covers the rounding.
    constexpr double kSlack = 1.0;
    for (std::size_t k = 0; k < result.times.size(); ++k) {
        const double t = result.times[k];
        if (t > GameRules::kMaxPlaySeconds) {
            return result;
        }
        if (k > 0 && t < result.times[k - 1]) {
            return result;
        }
        // Integer division on purpose: it counts the picture steps completed before find k, so the
        // minimum time rises once per kFindsPerStep finds.
        const double stepChanges = static_cast<double>(k / GameRules::kFindsPerStep);
        const double earliest = GameRules::kMinSecondsPerFind * static_cast<double>(k + 1) +
                                GameRules::kMinSecondsPerStepChange * stepChanges - kSlack;
        if (t < earliest) {
            return result;
        }
        // No more than three finds in any one second.
        if (k >= 3 && t - result.times[k - 3] < 1.0) {
            return result;
        }
    }
    // The list is in order by now, so its last entry is the latest find; without a play time this
    // test is skipped.
    if (playTime && !result.times.empty() && result.times.back() > *playTime + kSlack) {
        return result;
    }
    result.plausible = true;
    result.normalized = format(result.times);
    return result;
}

}  // namespace server
