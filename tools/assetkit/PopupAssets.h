#pragma once

#include "assetkit/AssetList.h"

namespace assetkit {

// Pictures of the popups (images/popup/...).
class PopupAssets {
  public:
    static void add(AssetList& list);

  private:
    static void addTable(AssetList& list);
    static void addStage(AssetList& list);
    static void addSpecial(AssetList& list);
};

}  // namespace assetkit
