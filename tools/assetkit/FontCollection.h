#pragma once

#include <string>

namespace assetkit {

// Font collections (.ttc) hold several faces that share tables; the game opens plain font
// files, so one face is written out on its own.
class FontCollection {
  public:
    // Writes face `index` of the collection as a standalone font file; throws on a file that
    // is not a collection or has no such face.
    static void extractFace(const std::string& collection, int index, const std::string& out);
};

}  // namespace assetkit
