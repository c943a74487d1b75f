#pragma once

#include "assetkit/AssetList.h"

namespace assetkit {

// Pictures under images/common/, images/login/ and images/tutorial/.
class CommonAssets {
  public:
    static void add(AssetList& list);

  private:
    static void addButtons(AssetList& list);
    static void addIcons(AssetList& list);
    static void addCharacters(AssetList& list);
};

}  // namespace assetkit
