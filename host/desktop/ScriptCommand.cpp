/*
 * Turns automation script text into ScriptCommand values. parseScript() cuts the text into lines,
 * parseNumbered() drops blanks and comments and adds the line number, and parseLine() picks the
 * kind from the first word and checks the arguments. Errors travel back the same way: parseLine()
 * gives the reason and parseNumbered() puts the line number and text before it.
 */
#include "ScriptCommand.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

std::string trim(const std::string& s) {
    // With "\r" in the set, scripts with Windows line ends parse the same.
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) {
        return {};
    }
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The first word and the rest of the line after the white space that follows it.
std::pair<std::string, std::string> firstWord(const std::string& s) {
    std::size_t end = s.find_first_of(" \t");
    if (end == std::string::npos) {
        return {s, {}};
    }
    // Only the ends of the rest are trimmed, so "tap-text  Play  now" keeps both spaces inside
    // "Play  now".
    return {s.substr(0, end), trim(s.substr(end))};
}

bool parseNumber(const std::string& text, float& out) {
    // strtof() reads nothing from an empty text and leaves `end` on the terminator, which would
    // pass below as 0.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // The whole text must be a finite number: "5s" stops at the "s", and "inf", "nan" and "1e99"
    // are not finite. `out` is left alone on failure.
    if (*end != '\0' || !std::isfinite(v)) {
        return false;
    }
    out = v;
    return true;
}

// "X Y" with nothing after.
bool parsePoint(const std::string& rest, float& x, float& y) {
    auto [a, tail] = firstWord(rest);
    auto [b, extra] = firstWord(tail);
    // "10 20 30" leaves "30" in `extra` and is refused; "10" leaves `b` empty and fails as a
    // number.
    return extra.empty() && parseNumber(a, x) && parseNumber(b, y);
}

// Splits a trailing time-out number off TEXT.
void splitTimeout(const std::string& rest, std::string& text, float& timeout) {
    timeout = ScriptCommand::DEFAULT_TIMEOUT;
    text = rest;
    std::size_t space = rest.find_last_of(" \t");
    if (space == std::string::npos) {
        return;
    }
    float v = 0.f;
    // "Loading 5" waits 5 seconds for "Loading". A text that itself ends in a number needs a
    // time-out after it: "Level 3" means "Level" for 3 seconds, while "Level 3 10" means "Level 3"
    // for 10.
    if (parseNumber(rest.substr(space + 1), v) && v > 0.f) {
        std::string before = trim(rest.substr(0, space));
        if (!before.empty()) {
            text = before;
            timeout = v;
        }
    }
}

}  // namespace

// Expects a line that is neither blank nor a comment, as either would end as an unknown command.
// `error` is written on failure and not cleared on success.
std::optional<ScriptCommand> ScriptCommand::parseLine(const std::string& raw, std::string& error) {
    std::string line = trim(raw);
    ScriptCommand c;
    c.source = line;
    auto [word, rest] = firstWord(line);
    if (word == "wait") {
        c.kind = Kind::WAIT;
        if (!parseNumber(rest, c.seconds) || c.seconds < 0.f) {
            error = "wait takes SECONDS";
            return std::nullopt;
        }
    } else if (word == "tap") {
        c.kind = Kind::TAP;
        if (!parsePoint(rest, c.x, c.y)) {
            error = "tap takes X Y";
            return std::nullopt;
        }
    } else if (word == "touch") {
        auto [phase, point] = firstWord(rest);
        if (phase == "down") {
            c.kind = Kind::TOUCH_DOWN;
        } else if (phase == "move") {
            c.kind = Kind::TOUCH_MOVE;
        } else if (phase == "up") {
            c.kind = Kind::TOUCH_UP;
        } else {
            error = "touch takes down|move|up X Y";
            return std::nullopt;
        }
        if (!parsePoint(point, c.x, c.y)) {
            error = "touch takes down|move|up X Y";
            return std::nullopt;
        }
    } else if (word == "tap-text") {
        c.kind = Kind::TAP_TEXT;
        c.text = rest;
        if (c.text.empty()) {
            error = "tap-text takes TEXT";
            return std::nullopt;
        }
    } else if (word == "key") {
        // Any word but "erase" gets KEY_BACK for the moment; the test below refuses all but the
        // two valid ones.
        c.kind = rest == "erase" ? Kind::KEY_ERASE : Kind::KEY_BACK;
        if (rest != "back" && rest != "erase") {
            error = "key takes back or erase";
            return std::nullopt;
        }
    } else if (word == "type") {
        c.kind = Kind::TYPE;
        c.text = rest;
        if (c.text.empty()) {
            error = "type takes TEXT";
            return std::nullopt;
        }
    } else if (word == "wait-until") {
        auto [what, tail] = firstWord(rest);
        if (what == "scene") {
            c.kind = Kind::UNTIL_SCENE;
            auto [n, timeout] = firstWord(tail);
            float scene = 0.f;
            // Set first, so the default stands when no time-out is given; parseNumber() overwrites
            // it otherwise.
            c.seconds = DEFAULT_TIMEOUT;
            // N is read as a float, so the floor() test is what refuses "2.5". For "2 5 6" the
            // time-out is "5 6", which is no number, so extra words are refused too.
            if (!parseNumber(n, scene) || scene != std::floor(scene) || scene < 0.f ||
                scene > 4.f ||
                (!timeout.empty() && (!parseNumber(timeout, c.seconds) || c.seconds <= 0.f))) {
                error = "wait-until scene takes N (0..4) [SECONDS]";
                return std::nullopt;
            }
            c.sceneType = static_cast<int>(scene);
        } else if (what == "text") {
            c.kind = Kind::UNTIL_TEXT;
            splitTimeout(tail, c.text, c.seconds);
            if (c.text.empty()) {
                error = "wait-until text takes TEXT [SECONDS]";
                return std::nullopt;
            }
        } else {
            error = "wait-until takes scene or text";
            return std::nullopt;
        }
    } else if (word == "shot" || word == "dump") {
        c.kind = word == "shot" ? Kind::SHOT : Kind::DUMP;
        // The file name is the whole rest of the line and may hold spaces.
        c.file = rest;
        if (c.file.empty()) {
            error = word + " takes FILE";
            return std::nullopt;
        }
    } else if (word == "quit") {
        c.kind = Kind::QUIT;
        if (!rest.empty()) {
            error = "quit takes nothing";
            return std::nullopt;
        }
    } else {
        error = "unknown command \"" + word + "\"";
        return std::nullopt;
    }
    return c;
}

std::optional<ScriptCommand> ScriptCommand::parseNumbered(const std::string& raw, int number,
                                                          std::string& error) {
    // A skipped line and a bad one both return empty, so callers tell them apart by `error`, which
    // must not keep an older message.
    error.clear();
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') {
        return std::nullopt;
    }
    std::string why;
    auto c = parseLine(line, why);
    if (!c) {
        error = "line " + std::to_string(number) + ": " + line + ": " + why;
        return std::nullopt;
    }
    c->line = number;
    return c;
}

std::optional<std::vector<ScriptCommand>> ScriptCommand::parseScript(const std::string& script,
                                                                     std::string& error) {
    std::vector<ScriptCommand> out;
    std::istringstream in(script);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted for skipped lines too, so the number matches the line in the script.
        auto c = parseNumbered(raw, ++number, error);
        // Tested before `c`, because an empty `c` alone may be a comment. One bad line refuses the
        // whole script, and no partial list is returned.
        if (!error.empty()) {
            return std::nullopt;
        }
        if (c) {
            out.push_back(std::move(*c));
        }
    }
    return out;
}
