#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Node;
}
struct StageUserInfo;

// A participant's face inside the round ring: the chosen avatar, else the downloaded photo,
// else the default face.
struct ParticipantPhoto {
    static constexpr float ALPHA_THRESHOLD = 0.05f;
    static constexpr char RING[] = "images/common/icon/profile_circle.png";
    static constexpr char DEFAULT_FACE[] = "images/common/icon/profile2.png";

    // A clipping node with the ring as stencil, scaled by `scale`, holding the face.
    static engine::RefPtr<engine::Node> create(const StageUserInfo& info, float scale);
};
