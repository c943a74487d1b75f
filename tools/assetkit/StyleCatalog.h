#pragma once

#include <string>
#include <vector>

namespace assetkit {

struct FontStyleEntry {
    std::string code;
    std::string fontname;
    int fontsize;
    std::string fontcolor;
    double strokesize;
    std::string strokecolor;
    double shadowsize;
};

// Every style code with its font, size, colours, outline and shadow.
class StyleCatalog {
  public:
    static const std::vector<FontStyleEntry>& all();
    static std::string json();
};

}  // namespace assetkit
