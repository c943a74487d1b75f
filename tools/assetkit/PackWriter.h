#pragma once

#include <string>

namespace assetkit {

// Zips a folder tree into a pack; entry names are relative to `base` and sorted, and every
// entry carries the same time stamp, so equal input gives byte-equal packs.
class PackWriter {
  public:
    static void write(const std::string& zipPath, const std::string& base,
                      const std::string& folder);
};

}  // namespace assetkit
