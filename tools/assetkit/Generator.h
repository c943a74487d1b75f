#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assetkit/AssetList.h"

namespace assetkit {

struct GeneratorOptions {
    std::string resources;  // the folder the game searches
    std::string content;    // the content server's folder
    std::string work;       // scratch space for pack contents; default beside content
    std::string version = "0006";
    std::string manifest;      // optional manifest output
    std::string contactSheet;  // optional PNG of one step picture from each city
    uint64_t seed = 20240601;
    int jobs = 0;  // 0: one per core
    bool interface = true;
    bool sounds = true;
    bool texts = true;
    bool fonts = true;
    bool shares = true;
    bool packs = true;
    std::vector<int> stages;     // empty: all 480
    std::vector<int> landmarks;  // empty: all 96
};

struct GeneratorReport {
    std::map<std::string, int> counts;  // files by kind
    double seconds = 0;
};

class Generator {
  public:
    static GeneratorReport run(const GeneratorOptions& options);
    // Every file of the full set, as root-relative paths, without producing anything.
    static std::vector<std::pair<Root, std::string>> plannedPaths(const std::string& version);
    // The plan of everything but the stages and packs.
    static AssetList plan(const GeneratorOptions& options);
};

}  // namespace assetkit
