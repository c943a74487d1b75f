#pragma once

#include <optional>
#include <string>
#include <vector>

// One line of an automation script.
struct ScriptCommand {
    enum class Kind {
        WAIT,         // wait SECONDS (game time)
        TAP,          // tap X Y
        TOUCH_DOWN,   // touch down X Y
        TOUCH_MOVE,   // touch move X Y
        TOUCH_UP,     // touch up X Y
        TAP_TEXT,     // tap-text TEXT
        KEY_BACK,     // key back
        KEY_ERASE,    // key erase (Backspace in the text input being edited)
        TYPE,         // type TEXT (into the text input being edited)
        UNTIL_SCENE,  // wait-until scene N [SECONDS]
        UNTIL_TEXT,   // wait-until text TEXT [SECONDS]
        SHOT,         // shot FILE
        DUMP,         // dump FILE
        QUIT,         // quit
    };
    static constexpr float DEFAULT_TIMEOUT = 10.f;
    // As a script or a dump file: standard input or output.
    static constexpr char STANDARD_STREAM[] = "-";

    Kind kind = Kind::QUIT;
    int line = 0;        // 1-based line in the script
    std::string source;  // the line as written
    float x = 0.f;       // design units, origin bottom-left
    float y = 0.f;
    float seconds = 0.f;  // WAIT: game time; UNTIL_*: wall-clock time-out
    int sceneType = 0;
    std::string text;  // TAP_TEXT, UNTIL_TEXT, TYPE
    std::string file;  // SHOT, DUMP

    // Parses a whole script; blank lines and lines starting with # are skipped. Empty with
    // "line N: reason" in error at the first bad line.
    static std::optional<std::vector<ScriptCommand>> parseScript(const std::string& script,
                                                                 std::string& error);
    // One numbered line of a script: empty with no error for a blank line or a comment.
    static std::optional<ScriptCommand> parseNumbered(const std::string& raw, int number,
                                                      std::string& error);
    // One line that is neither blank nor a comment.
    static std::optional<ScriptCommand> parseLine(const std::string& line, std::string& error);
};
