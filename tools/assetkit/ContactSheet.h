#pragma once

#include <string>
#include <vector>

namespace assetkit {

// One picture of each city side by side, to see at a glance that the cities differ.
class ContactSheet {
  public:
    // Lays the pictures (JPEG files) out in rows of six at half size and writes a PNG.
    static void write(const std::string& out, const std::vector<std::string>& pictures);
};

}  // namespace assetkit
