#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

enum class FaultKind {
    None,
    Drop,       // the command is applied, then the connection closes without an answer
    Delay,      // the command is applied and answered late
    Status500,  // answered "packet_status" 500 without applying the command
    HttpError,  // answered with HTTP 503 without applying the command
    Garbage,    // the command is applied and answered with text that does not decipher
    Expired,    // the session is ended and the command answered "packet_status" 100
};

// The fault mode for tests: for each kind the share of answers it hits, and the commands it
// applies to (all when the list is empty).
struct FaultPlan {
    double drop = 0;
    double delay = 0;
    double status500 = 0;
    double httpError = 0;
    double garbage = 0;
    double expired = 0;
    std::vector<std::string> commands;
    int delayMs = 1500;
    std::uint64_t seed = 0;

    bool active() const;
    bool covers(std::string_view command) const;
    // Reads "kind=rate,kind=rate,..." with the kinds drop, delay, status500, http, garbage,
    // expired and the rates between 0 and 1 (summing to at most 1). Empty on a bad text.
    static std::optional<FaultPlan> parse(std::string_view planText);
};

}  // namespace server
