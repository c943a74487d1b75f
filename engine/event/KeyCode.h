#pragma once

namespace engine {

// Key codes as the phone engine numbers them; the back key and Escape share code 6.
enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_PAUSE = 1,
    KEY_SCROLL_LOCK = 2,
    KEY_PRINT = 3,
    KEY_SYSREQ = 4,
    KEY_BREAK = 5,
    KEY_ESCAPE = 6,
    KEY_BACK = 6,
    KEY_BACKSPACE = 7,
    KEY_TAB = 8,
    KEY_BACK_TAB = 9,
    KEY_RETURN = 10,
    KEY_CAPS_LOCK = 11,
    KEY_SHIFT = 12,
    KEY_CTRL = 14,
    KEY_ALT = 16,
    KEY_MENU = 18,
    KEY_INSERT = 20,
    KEY_HOME = 21,
    KEY_PG_UP = 22,
    KEY_DELETE = 23,
    KEY_END = 24,
    KEY_PG_DOWN = 25,
    KEY_LEFT_ARROW = 26,
    KEY_RIGHT_ARROW = 27,
    KEY_UP_ARROW = 28,
    KEY_DOWN_ARROW = 29,
    KEY_SPACE = 59,
    KEY_ENTER = 164,
};

}  // namespace engine
