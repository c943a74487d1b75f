#pragma once

#include <cstdint>
#include <span>

#include "assetkit/CityCatalog.h"

namespace assetkit {

// One city as data: colours as 0xRRGGBB, names as "en|de|fr|es|pt|ko|ja|zh".
struct CityRow {
    const char* flag;
    const char* names;
    uint32_t skyTop, skyBottom, ground, accent, b0, b1, b2;
    LandmarkKind k[4];
    uint32_t lc[4];
    const char* ln[4];
};

// The city table, kept in two files to stay readable.
class CityRows {
  public:
    static std::span<const CityRow> firstHalf();
    static std::span<const CityRow> secondHalf();
};

}  // namespace assetkit
