#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace assetkit {

// Simplified national flags, drawn into (x, y, w, h).
class FlagPainter {
  public:
    static const std::vector<std::string>& codes();
    static void draw(cairo_t* cr, const std::string& code, double x, double y, double w, double h);
};

}  // namespace assetkit
