/*
 * Parses a strict decimal integer for command parameters.
 */
#include "server/CommandContext.h"

namespace server {

std::optional<std::int64_t> CommandContext::parseNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // Also refuses a lone "-". Fifteen digits stay below 10^15, so the sum below can't overflow.
    if (text.empty() || text.size() > 15) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

}  // namespace server
