#pragma once

#include <vector>

#include "assetkit/SceneComposer.h"

namespace assetkit {

// How a city's pictures look beyond its colours: the light, the houses, the trees and the
// places its stages show.
enum class Light { Day, Golden, Dusk, Haze };
enum class Roof { Flat, Gable, Dome, Curved, Mansard };
enum class Greenery { Broadleaf, Conifer, Palm, Blossom };

struct CityLook {
    Light light;
    Roof roof;
    Greenery trees;
    bool snow;                      // winter scenes belong here
    std::vector<SceneKind> places;  // the scene kinds of its stages, in turn
};

class CityLooks {
  public:
    static const CityLook& of(int city);
};

}  // namespace assetkit
