#pragma once

#include <string>

#include "engine/base/Types.h"

// A text style as the style table describes it, handed to the text box.
struct FontStyle {
    int fontsize = 0;
    std::string fontname;
    engine::Color3B fontcolor;
    engine::Color3B strokecolor;
    float strokesize = 0.f;
    engine::Color3B shadowcolor;
    float shadowdistance = 0.f;
    float shadowsize = 0.f;
    float shadowopacity = 0.f;
    bool bold = false;
};
