#pragma once

#include "assetkit/AssetList.h"

namespace assetkit {

// Pictures of the episode map and its panels (images/episode, images/panels, images/landmark).
class MapAssets {
  public:
    static void add(AssetList& list);

  private:
    static void addMarkers(AssetList& list);
    static void addPanels(AssetList& list);
    static void addLandmarks(AssetList& list);
};

}  // namespace assetkit
