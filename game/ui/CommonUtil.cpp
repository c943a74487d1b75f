/*
 * Holds stateless helpers for nodes, drawing and image paths. The node helpers accept null and
 * then do nothing or answer false. The path helpers turn 1-based numbers into file names and have
 * a fallback for numbers out of range; the sprite builders rest on them and load through
 * ImageManager. Random numbers and names share the one std::rand sequence, so seeding it affects
 * both.
 */
#include "ui/CommonUtil.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numbers>
#include <vector>

#include "engine/event/EventDispatcher.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/GLProgram.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "ui/ImageManager.h"

namespace {

// The count is taken from the array itself, so the included list can grow without another change
// here.
constexpr const char* kGivenNames[] = {
#include "ui/GivenNames.inc"
};

// Country flags of the 24 episodes, by episode number.
constexpr const char* kEpisodeFlags[] = {
    "us", "us", "fr", "au", "cz", "ca", "es", "at", "id", "kr", "gb", "jp",
    "ca", "us", "de", "ae", "th", "it", "br", "vn", "us", "ch", "pt", "cn",
};

// The order is the meaning of frameKind: 1 picks the first entry.
constexpr const char* kFlagFrames[] = {
    "images/common/flag/stroke.png",
    "images/common/flag/stroke2.png",
    "images/common/flag/stroke3.png",
};

// The highest number getAvatarPath accepts; raising it calls for a matching profile_type image.
constexpr int kAvatarCount = 5;

}  // namespace

// Both ends can come up: for 3 and 7 the span is 5, the remainder 0 to 4 and the result 3 to 7. An
// empty or reversed range gives min.
int CommonUtil::getRandom(int min, int max, int /*unused*/) {
    if (max <= min) {
        return min;
    }
    // The span is worked out in 64 bits: max - min may not fit an int.
    long long span = static_cast<long long>(max) - min + 1;
    return static_cast<int>(min + std::rand() % span);
}

// The scale is set from the unscaled content size, so repeated calls do not add up. The sides are
// handled apart and proportions may change: 200 x 50 made 100 x 100 gets 0.5 and 2.
void CommonUtil::scaleImage(engine::Node* node, float w, float h) {
    if (!node) {
        return;
    }
    const engine::Size& size = node->getContentSize();
    // A node without content keeps its scale rather than becoming infinitely large.
    if (size.width > 0.f) {
        node->setScaleX(w / size.width);
    }
    if (size.height > 0.f) {
        node->setScaleY(h / size.height);
    }
}

void CommonUtil::removeAllChild(engine::Node* node, bool cleanup) {
    if (node && node->getChildrenCount() > 0) {
        node->removeAllChildrenWithCleanup(cleanup);
    }
}

void CommonUtil::safeRemoveChild(engine::Node* node, bool cleanup) {
    if (!checkNull(node)) {
        return;
    }
    // Listeners go first, while the node is still in the tree.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(node,
                                                                                         true);
    node->removeFromParentAndCleanup(cleanup);
}

// True means usable: the node exists and has a parent. Callers must not read it as "is null".
bool CommonUtil::checkNull(engine::Node* node) {
    return node && node->getParent();
}

bool CommonUtil::isActuallyVisible(engine::Node* node) {
    if (!node) {
        return false;
    }
    // One hidden ancestor hides the whole branch. Opacity, position and whether the chain reaches
    // a running scene are not looked at.
    for (engine::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

// Builds a new program on every call and sets it on this node alone; the children keep theirs. A
// node that cannot be drawn, or a program that fails to build, leaves things as they were.
void CommonUtil::toGrayScale(engine::Node* node) {
    auto* drawable = dynamic_cast<engine::DrawableNode*>(node);
    if (!drawable) {
        return;
    }
    auto program = engine::GLProgram::createWithByteArrays(
        engine::shaders::kPositionTextureColorNoMvpVert, engine::shaders::kGrayScaleFrag);
    if (!program) {
        return;
    }
    // Attribute locations take effect only at linking, so the three bindings must come before
    // link().
    program->bindAttribLocation(engine::GLProgram::ATTRIBUTE_NAME_POSITION,
                                engine::GLProgram::ATTRIB_POSITION);
    program->bindAttribLocation(engine::GLProgram::ATTRIBUTE_NAME_COLOR,
                                engine::GLProgram::ATTRIB_COLOR);
    program->bindAttribLocation(engine::GLProgram::ATTRIBUTE_NAME_TEX_COORD,
                                engine::GLProgram::ATTRIB_TEX_COORD);
    program->link();
    program->updateUniforms();
    drawable->setGLProgram(program);
}

// Sets the stock program, whichever one the node had before it turned grey.
void CommonUtil::fromGrayScale(engine::Node* node) {
    if (auto* drawable = dynamic_cast<engine::DrawableNode*>(node)) {
        drawable->setGLProgram(engine::ShaderCache::getInstance()->getGLProgram(
            engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    }
}

// Returns the centre followed by segments + 1 points on the arc. Around (0, 0) with radius 10, 90
// degrees and 2 segments these are (0, 0), (10, 0), about (7.07, -7.07), and (0, -10).
std::vector<engine::Vec2> CommonUtil::getSectorPoints(const engine::Vec2& centre, float radius,
                                                      float degrees, int segments) {
    std::vector<engine::Vec2> points;
    if (segments < 1) {
        return points;
    }
    points.reserve(static_cast<std::size_t>(segments) + 2);
    points.push_back(centre);
    // From 3 o'clock, clockwise: the y offset is negated.
    const float full = degrees * (2.f * std::numbers::pi_v<float> / 360.f);
    for (int i = 0; i <= segments; ++i) {
        float a = full * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(centre + engine::Vec2{radius * std::cos(a), -radius * std::sin(a)});
    }
    return points;
}

void CommonUtil::drawSector(engine::DrawNode* drawNode, const engine::Vec2& centre, float radius,
                            float degrees, int segments) {
    if (!drawNode) {
        return;
    }
    // Cleared before the check below, so a call without segments wipes the old sector.
    drawNode->clear();
    std::vector<engine::Vec2> points = getSectorPoints(centre, radius, degrees, segments);
    if (points.size() < 3) {
        return;
    }
    const engine::Color4F black{0.f, 0.f, 0.f, 1.f};
    drawNode->drawPolygon(points.data(), static_cast<int>(points.size()), black, 0.f, black);
}

std::string CommonUtil::getAvatarPath(int index) {
    if (index < 1 || index > kAvatarCount) {
        index = 1;
    }
    return "images/common/icon/profile_type" + std::to_string(index) + ".png";
}

engine::RefPtr<engine::Sprite> CommonUtil::getAvatar(int index) {
    return ImageManager::getSprite(getAvatarPath(index));
}

// Episode 3 gives "images/common/flag/fr.png"; a number outside the table gives the default image.
std::string CommonUtil::getEpisodeFlagPath(int episode) {
    if (episode < 1 || episode > static_cast<int>(std::size(kEpisodeFlags))) {
        return ImageManager::DEFAULT_IMAGE;
    }
    return std::string("images/common/flag/") + kEpisodeFlags[episode - 1] + ".png";
}

std::string CommonUtil::getFlagFramePath(int frameKind) {
    if (frameKind < 1 || frameKind > static_cast<int>(std::size(kFlagFrames))) {
        // An empty path means no frame, and getEpisodeFlag then adds the flag alone.
        return {};
    }
    return kFlagFrames[frameKind - 1];
}

engine::RefPtr<engine::Node> CommonUtil::getEpisodeFlag(int episode, float w, float h,
                                                        int frameKind) {
    auto node = engine::Node::create();
    node->setContentSize({w, h});
    if (auto flag = ImageManager::getSprite(getEpisodeFlagPath(episode))) {
        scaleImage(flag, w, h);
        node->addChild(flag);
    }
    std::string framePath = getFlagFramePath(frameKind);
    if (!framePath.empty()) {
        if (auto frame = ImageManager::getSprite(framePath)) {
            scaleImage(frame, w, h);
            // Added after the flag at the same depth, so it is drawn on top.
            node->addChild(frame);
        }
    }
    return node;
}

std::string CommonUtil::getUserName() {
    return getGivenName(static_cast<std::size_t>(std::rand()) % getGivenNameCount());
}

std::size_t CommonUtil::getGivenNameCount() {
    return std::size(kGivenNames);
}

const char* CommonUtil::getGivenName(std::size_t index) {
    // An index past the end gives an empty text and not null, so the result can go straight into a
    // std::string, as in getUserName.
    return index < getGivenNameCount() ? kGivenNames[index] : "";
}
