#pragma once

#include <string>

#include "assetkit/AssetList.h"

namespace assetkit {

// Writes the asset manifest: every asset with its size and how it is drawn; numbered
// families are listed once with their count.
class ManifestWriter {
  public:
    static void write(const std::string& path, const AssetList& list);
    // The manifest of a plan; the stages and packs are described in their own section.
    static std::string render(const AssetList& list);
};

}  // namespace assetkit
