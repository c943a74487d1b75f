#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class DrawNode;
class Node;
class Sprite;
}  // namespace engine

// Static node, drawing and random helpers shared by every screen.
class CommonUtil {
  public:
    // min when max <= min, else a value of min..max from the standard generator.
    static int getRandom(int min, int max, int unused);

    // Scales the node so it shows exactly w x h.
    static void scaleImage(engine::Node* node, float w, float h);
    static void removeAllChild(engine::Node* node, bool cleanup);
    // Drops the listeners of the node and its subtree, then takes it off its parent.
    static void safeRemoveChild(engine::Node* node, bool cleanup);
    // The node exists and sits in a tree.
    static bool checkNull(engine::Node* node);
    // The node and every ancestor are visible.
    static bool isActuallyVisible(engine::Node* node);

    static void toGrayScale(engine::Node* node);
    static void fromGrayScale(engine::Node* node);
    // A black pie slice from 3 o'clock, growing clockwise by `degrees`.
    static void drawSector(engine::DrawNode* drawNode, const engine::Vec2& centre, float radius,
                           float degrees, int segments);
    // The sector's outline: the centre, then segments + 1 points along the arc.
    static std::vector<engine::Vec2> getSectorPoints(const engine::Vec2& centre, float radius,
                                                     float degrees, int segments);

    static engine::RefPtr<engine::Sprite> getAvatar(int index);
    static std::string getAvatarPath(int index);
    // The episode's flag, scaled to w x h around the node's origin, with an optional frame.
    static engine::RefPtr<engine::Node> getEpisodeFlag(int episode, float w, float h,
                                                       int frameKind);
    static std::string getEpisodeFlagPath(int episode);
    static std::string getFlagFramePath(int frameKind);

    // A given name for an opponent that came without one.
    static std::string getUserName();
    static std::size_t getGivenNameCount();
    static const char* getGivenName(std::size_t index);
};
