/*
 * Marks collect in memory in the order they are first reached, and write() puts them in the file
 * in one go, so a milestone itself costs no file access.
 */
#include "StartupLog.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

void StartupLog::mark(const std::string& name) {
    if (!isEnabled() || has(name)) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Nanoseconds are cut, not rounded: 2 s and 5,000,999 ns give 2005000.
    _marks.emplace_back(name, now.tv_sec * 1000000LL + now.tv_nsec / 1000);
}

bool StartupLog::has(const std::string& name) const {
    return std::any_of(_marks.begin(), _marks.end(),
                       [&](const auto& m) { return m.first == name; });
}

bool StartupLog::write() const {
    if (!isEnabled()) {
        return true;
    }
    std::FILE* out = std::fopen(_path.c_str(), "w");
    if (!out) {
        return false;
    }
    for (const auto& [name, us] : _marks) {
        std::fprintf(out, "%s %lld\n", name.c_str(), us);
    }
    return std::fclose(out) == 0;
}
