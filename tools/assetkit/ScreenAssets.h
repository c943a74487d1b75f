#pragma once

#include "assetkit/AssetList.h"

namespace assetkit {

// Pictures of the login, tutorial and stage screens (images/login, images/tutorial,
// images/stage).
class ScreenAssets {
  public:
    static void add(AssetList& list);

  private:
    static void addStage(AssetList& list);
    static void addShutter(AssetList& list);
};

}  // namespace assetkit
