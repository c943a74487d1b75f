#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

// A player's picture as the map's panels show it: the built-in avatar when one is chosen,
// else the downloaded photo with a stand-by picture, else the stand-by picture alone; always
// exactly width x height.
class PlayerPhoto {
  public:
    static engine::RefPtr<engine::Node> create(int avatarType, const std::string& photoUrl,
                                               const std::string& standBy, float width,
                                               float height);
};
