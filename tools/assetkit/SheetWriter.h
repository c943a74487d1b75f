#pragma once

#include <string>
#include <vector>

#include "assetkit/Image.h"

namespace assetkit {

struct SheetFrame {
    std::string name;
    const Image* image = nullptr;
};

// Packs frames into one texture and writes it with its sprite-sheet description (the XML
// property list format 2 that engines read into their sprite-frame cache).
class SheetWriter {
  public:
    // Writes <dir>/<base>.png and <dir>/<base>.plist.
    static void write(const std::string& dir, const std::string& base,
                      const std::vector<SheetFrame>& frames);
};

}  // namespace assetkit
