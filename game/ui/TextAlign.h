#pragma once

// Where a text box puts its text: 3 * column + row, column 0 left, 1 centre, 2 right; row 0
// top, 1 middle, 2 bottom.
enum TextAlign : int {
    ALIGN_TOP_LEFT = 0,
    ALIGN_LEFT = 1,
    ALIGN_BOTTOM_LEFT = 2,
    ALIGN_TOP = 3,
    ALIGN_CENTER = 4,
    ALIGN_BOTTOM = 5,
    ALIGN_TOP_RIGHT = 6,
    ALIGN_RIGHT = 7,
    ALIGN_BOTTOM_RIGHT = 8,
};

// Kept as given; a text box always shrinks its text to fit.
enum TextOverFlow : int {
    OVERFLOW_NONE = 0,
    OVERFLOW_CLAMP = 1,
    OVERFLOW_SHRINK = 2,
};
