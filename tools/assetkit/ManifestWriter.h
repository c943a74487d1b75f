#pragma once

#include <string>

#include "assetkit/AssetList.h"
#include "assetkit/Generator.h"

namespace assetkit {

// Writes the asset manifest: every asset with its size and how it is drawn; numbered
// families are listed once with their count.
class ManifestWriter {
  public:
    static void write(const std::string& path, const AssetList& list,
                      const GeneratorReport& report);
    static std::string render(const AssetList& list, const GeneratorReport& report);
};

}  // namespace assetkit
