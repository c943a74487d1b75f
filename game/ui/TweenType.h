#pragma once

// How a popup's content enters and leaves the screen.
enum TweenType : int {
    TWEEN_NONE = 0,         // shown in place at once; leaves after 0.15 s
    TWEEN_FROM_TOP = 1,     // drops from above with a small bounce; leaves downward, fading
    TWEEN_FROM_BOTTOM = 2,  // rises from below with a small bounce; leaves upward, fading
};
