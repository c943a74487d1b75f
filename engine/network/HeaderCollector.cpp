/*
 * Turns raw header lines into name and value pairs, one line at a time. addLine fills the list and
 * its running size; find and getContentLength read from it, so their answers are final only once
 * the transfer has ended.
 */
#include "engine/network/HeaderCollector.h"

#include <charconv>

namespace engine {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
        s.remove_suffix(1);
    }
    return s;
}

}  // namespace

// Only A to Z are folded, so the result does not depend on the locale.
bool HeaderCollector::equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') {
            x = static_cast<char>(x - 'A' + 'a');
        }
        if (y >= 'A' && y <= 'Z') {
            y = static_cast<char>(y - 'A' + 'a');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

bool HeaderCollector::addLine(std::string_view line) {
    line = trim(line);
    if (line.empty()) {
        return true;
    }
    if (line.starts_with("HTTP/")) {
        _headers.clear();
        _total = 0;
        _status = 0;
        std::size_t space = line.find(' ');
        if (space != std::string_view::npos) {
            // "HTTP/1.1 404 Not Found" has its first space at index 8, so the three characters
            // from 9 give 404; text that is no number leaves the status at 0.
            std::string_view code = line.substr(space + 1, 3);
            std::from_chars(code.data(), code.data() + code.size(), _status);
        }
        return true;
    }
    // Lines without a colon count too; a total of exactly MAX_TOTAL still passes.
    _total += line.size();
    if (_total > MAX_TOTAL) {
        return false;
    }
    // Splits at the first colon, so "Host: a:80" keeps "a:80" as its value.
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return true;
    }
    _headers.emplace_back(std::string(trim(line.substr(0, colon))),
                          std::string(trim(line.substr(colon + 1))));
    return true;
}

const std::string* HeaderCollector::find(std::string_view name) const {
    // With repeated names the earliest line wins.
    for (const auto& [key, value] : _headers) {
        if (equalsIgnoreCase(key, name)) {
            return &value;
        }
    }
    return nullptr;
}

std::optional<std::uint64_t> HeaderCollector::getContentLength() const {
    const std::string* v = find("Content-Length");
    if (!v || v->empty()) {
        return std::nullopt;
    }
    std::uint64_t n = 0;
    auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
    // Digits must fill the whole value: "12a" stops at the a, and a number beyond 64 bits sets ec,
    // so both give no length.
    if (ec != std::errc() || end != v->data() + v->size()) {
        return std::nullopt;
    }
    return n;
}

}  // namespace engine
