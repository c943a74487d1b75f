/*
 * Reads the fault plan from its text form and answers whether it does anything and which commands
 * it touches. Parsing walks the text item by item and gives up on the first bad one, so a caller
 * gets a whole plan or nothing. Only the rates come from the text; the command list, delay and
 * seed keep their defaults.
 */
#include "server/FaultPlan.h"

#include <algorithm>

namespace server {

bool FaultPlan::active() const {
    return drop + delay + status500 + httpError + garbage + expired > 0;
}

bool FaultPlan::covers(std::string_view command) const {
    return commands.empty() ||
           std::find(commands.begin(), commands.end(), command) != commands.end();
}

std::optional<FaultPlan> FaultPlan::parse(std::string_view planText) {
    FaultPlan plan;
    std::size_t start = 0;
    // Empty text skips the loop and gives an inactive plan. A trailing comma is accepted, but an
    // empty item between two commas has no '=' and is refused.
    while (start < planText.size()) {
        std::size_t end = planText.find(',', start);
        if (end == std::string_view::npos) {
            end = planText.size();
        }
        const std::string_view item = planText.substr(start, end - start);
        const std::size_t eq = item.find('=');
        if (eq == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view kind = item.substr(0, eq);
        const std::string value(item.substr(eq + 1));
        double rate = 0;
        try {
            std::size_t used = 0;
            rate = std::stod(value, &used);
            // stod stops at the first character it cannot use: "0.5x" uses 3 of 4 characters and
            // is refused.
            if (used != value.size()) {
                return std::nullopt;
            }
        } catch (const std::exception&) {
            return std::nullopt;
        }
        // Written as a negation so that NaN, which fails every comparison, is refused too.
        if (!(rate >= 0 && rate <= 1)) {
            return std::nullopt;
        }
        // A kind given twice keeps its last rate.
        if (kind == "drop") {
            plan.drop = rate;
        } else if (kind == "delay") {
            plan.delay = rate;
        } else if (kind == "status500") {
            plan.status500 = rate;
        } else if (kind == "http") {
            plan.httpError = rate;
        } else if (kind == "garbage") {
            plan.garbage = rate;
        } else if (kind == "expired") {
            plan.expired = rate;
        } else {
            return std::nullopt;
        }
        start = end + 1;
    }
    const double sum =
        plan.drop + plan.delay + plan.status500 + plan.httpError + plan.garbage + plan.expired;
    // The small allowance keeps rates that add up to 1 from being refused over floating-point
    // rounding.
    if (sum > 1.0 + 1e-9) {
        return std::nullopt;
    }
    return plan;
}

}  // namespace server
