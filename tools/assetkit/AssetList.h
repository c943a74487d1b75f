#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assetkit/Image.h"

namespace assetkit {

// Which output folder an asset belongs to.
enum class Root { Resources, Content };

struct AssetSpec {
    std::string path;  // relative to its root folder
    Root root = Root::Resources;
    std::string kind;  // picture, sheet, sound, font, text, style, stage, pack, share
    int width = 0;
    int height = 0;
    std::string how;  // one line for the manifest
    std::function<void(const std::string& fullPath)> make;
    // How a picture is drawn, so a sheet can draw it again among others; empty otherwise.
    std::function<void(Image&)> draw;
};

// The plan of everything to generate; making it is cheap, producing the files is not.
class AssetList {
  public:
    using Draw = std::function<void(Image&)>;

    // A picture; JPEG when the path ends in .jpg, else PNG.
    void picture(const std::string& path, int w, int h, const std::string& how, Draw draw,
                 Root root = Root::Resources, const std::string& kind = "picture");
    // A sheet of equal frames laid out in one row; drawFrame draws frame i in a w x h cell.
    void sheet(const std::string& path, int frameW, int frameH, int frames, const std::string& how,
               std::function<void(Image&, int frame)> drawFrame);
    void file(const std::string& path, Root root, const std::string& kind, const std::string& how,
              std::function<void(const std::string&)> make);

    const std::vector<AssetSpec>& items() const { return items_; }
    std::vector<AssetSpec>& items() { return items_; }

  private:
    std::vector<AssetSpec> items_;
};

}  // namespace assetkit
