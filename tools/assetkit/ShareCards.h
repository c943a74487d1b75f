#pragma once

#include "assetkit/AssetList.h"

namespace assetkit {

// The share pictures on the content server (images/posting/...).
class ShareCards {
  public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 210;
    static void add(AssetList& list);
};

}  // namespace assetkit
