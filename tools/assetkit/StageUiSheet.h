#pragma once

#include "assetkit/AssetList.h"

namespace assetkit {

// The stage screen's small interface pictures again, in one sheet
// (images/stage/stage_ui.plist and .png) whose frames are named by their own paths, so the
// stage draws its panels and rank rows from one texture. Added after the pictures it copies.
class StageUiSheet {
  public:
    static void add(AssetList& list);
};

}  // namespace assetkit
