#pragma once

#include <string>

// One difference of a step: its patch's top-left corner in picture pixels (y downward), the
// definition's group (kept, read by no rule of play) and its name, which is also the name of
// its patch image.
struct StageItem {
    int x = 0;
    int y = 0;
    int group = 0;
    std::string id;
};
