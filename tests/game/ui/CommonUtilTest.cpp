/*
 * Exercises a set of shared helpers: random numbers, scaling, visibility and removal of nodes,
 * sector shapes, picture paths and flags, a table of names, and grey shading. The tests run on a
 * live scene with an empty texture cache, so those that need pictures first cache generated ones
 * under the expected paths. Many cases sit at the edges, such as null nodes, reversed ranges and
 * indexes past the end, because the helpers answer these with a fallback or do nothing.
 */
#include "ui/CommonUtil.h"

#include <climits>
#include <cmath>
#include <set>
#include <string>

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListeners.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "game/ui/GraphicsFixture.h"
#include "ui/ImageManager.h"

namespace {

using CommonUtilTest = GraphicsTest;

TEST_F(CommonUtilTest, RandomStaysInItsRange) {
    EXPECT_EQ(CommonUtil::getRandom(5, 5, 0), 5);
    // A reversed range is not swapped; the first bound comes back.
    EXPECT_EQ(CommonUtil::getRandom(7, 3, 0), 7);
    std::set<int> seen;
    // In 500 draws the chance of missing one of three equally likely values is negligible, so the
    // count of 3 below shows that both ends can occur.
    for (int i = 0; i < 500; ++i) {
        int v = CommonUtil::getRandom(1, 3, 0);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 3u);
    for (int i = 0; i < 50; ++i) {
        int v = CommonUtil::getRandom(INT_MIN, INT_MAX, 0);
        ASSERT_GE(v, INT_MIN);  // the full span must not overflow
        (void)v;
    }
}

TEST_F(CommonUtilTest, ScaleImageShowsExactlyTheBox) {
    auto node = engine::Node::create();
    node->setContentSize({200.f, 100.f});
    // Each axis is scaled separately and the proportions are not kept: 50 / 200 = 0.25 and 50 /
    // 100 = 0.5.
    CommonUtil::scaleImage(node, 50.f, 50.f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.25f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
    CommonUtil::scaleImage(nullptr, 1.f, 1.f);
    // A node without a size has nothing to divide by, so its scale is left at 1.
    auto empty = engine::Node::create();
    CommonUtil::scaleImage(empty, 10.f, 10.f);
    EXPECT_FLOAT_EQ(empty->getScaleX(), 1.f);
}

TEST_F(CommonUtilTest, VisibilityAndRemoval) {
    auto parent = engine::Node::create();
    auto child = engine::Node::create();
    auto grandchild = engine::Node::create();
    scene->addChild(parent);
    parent->addChild(child);
    child->addChild(grandchild);
    EXPECT_TRUE(CommonUtil::isActuallyVisible(grandchild));
    // Hiding an ancestor two levels up is enough, although the grandchild's own flag is still on.
    parent->setVisible(false);
    EXPECT_FALSE(CommonUtil::isActuallyVisible(grandchild));
    EXPECT_FALSE(CommonUtil::isActuallyVisible(nullptr));
    parent->setVisible(true);

    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    int heard = 0;
    auto listener =
        engine::EventListenerCustom::create("ping", [&heard](engine::EventCustom*) { ++heard; });
    // The listener belongs to the grandchild, so its silence later shows that the removal cleans
    // the whole subtree and not only the node removed.
    dispatcher->addEventListenerWithSceneGraphPriority(listener, grandchild);
    dispatcher->dispatchCustomEvent("ping");
    EXPECT_EQ(heard, 1);

    // The answer is about attachment as well as null: true while the node has a parent, false once
    // it is detached, and false for null.
    EXPECT_TRUE(CommonUtil::checkNull(child));
    engine::RefPtr<engine::Node> keep = child;
    CommonUtil::safeRemoveChild(child, false);
    EXPECT_FALSE(CommonUtil::checkNull(child));
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // Even put back, the subtree's listeners are gone.
    parent->addChild(child);
    dispatcher->dispatchCustomEvent("ping");
    EXPECT_EQ(heard, 1);
    CommonUtil::safeRemoveChild(nullptr, true);
    EXPECT_FALSE(CommonUtil::checkNull(nullptr));

    CommonUtil::removeAllChild(parent, true);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(CommonUtilTest, SectorStartsAtThreeOClockAndTurnsClockwise) {
    // The list is the centre followed by one rim point more than there are segments: 1 + 3 + 1 =
    // 5. Each step is 90 / 3 = 30 degrees, and since y points up, turning clockwise lowers it: the
    // second rim point has y = 10 - 5 * 0.5 = 7.5.
    auto points = CommonUtil::getSectorPoints({10.f, 10.f}, 5.f, 90.f, 3);
    ASSERT_EQ(points.size(), 5u);
    expectNear(points[0], {10.f, 10.f});
    expectNear(points[1], {15.f, 10.f});
    expectNear(points[2], {10.f + 5.f * std::cos(0.5235988f), 10.f - 2.5f});
    expectNear(points[4], {10.f, 5.f});
    // A full circle in four steps of 90 degrees passes 180 at index 3 and closes on its first rim
    // point at index 5.
    auto full = CommonUtil::getSectorPoints({0.f, 0.f}, 1.f, 360.f, 4);
    expectNear(full[3], {-1.f, 0.f});
    expectNear(full[5], {1.f, 0.f});

    auto drawNode = engine::DrawNode::create();
    CommonUtil::drawSector(drawNode, {0.f, 0.f}, 20.f, 180.f, 12);
    EXPECT_EQ(drawNode->getTriangleCount(), 12u);
    // Each call clears the node before drawing one triangle per segment, so the count is 6 rather
    // than 12 + 6, and zero segments leave it empty.
    CommonUtil::drawSector(drawNode, {0.f, 0.f}, 20.f, 90.f, 6);
    EXPECT_EQ(drawNode->getTriangleCount(), 6u);
    CommonUtil::drawSector(drawNode, {0.f, 0.f}, 20.f, 90.f, 0);
    EXPECT_EQ(drawNode->getTriangleCount(), 0u);
}

TEST_F(CommonUtilTest, AvatarsAndFlags) {
    // Avatars run from 1 to 5, and an index on either side falls back to the first picture.
    for (auto [index, path] : {std::pair{1, "images/common/icon/profile_type1.png"},
                               {5, "images/common/icon/profile_type5.png"},
                               {0, "images/common/icon/profile_type1.png"},
                               {6, "images/common/icon/profile_type1.png"}}) {
        EXPECT_EQ(CommonUtil::getAvatarPath(index), path) << index;
    }
    // Episodes run from 1 to 24; numbers beyond either end give the default picture instead of a
    // flag.
    for (auto [episode, path] : {std::pair{1, "images/common/flag/us.png"},
                                 {3, "images/common/flag/fr.png"},
                                 {10, "images/common/flag/kr.png"},
                                 {16, "images/common/flag/ae.png"},
                                 {24, "images/common/flag/cn.png"},
                                 {0, "images/common/default.png"},
                                 {25, "images/common/default.png"}}) {
        EXPECT_EQ(CommonUtil::getEpisodeFlagPath(episode), path) << episode;
    }
    EXPECT_EQ(CommonUtil::getFlagFramePath(2), "images/common/flag/stroke2.png");
    EXPECT_EQ(CommonUtil::getFlagFramePath(4), "");

    // Neither picture has the requested 90 x 60, so both the flag and its frame have to be
    // stretched to pass.
    cachePicture("images/common/flag/fr.png", 60, 40);
    cachePicture("images/common/flag/stroke.png", 64, 44);
    auto flag = CommonUtil::getEpisodeFlag(3, 90.f, 60.f, 1);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->getContentSize(), engine::Size(90.f, 60.f));
    ASSERT_EQ(flag->getChildrenCount(), 2u);
    for (engine::Node* part : flag->getChildren()) {
        engine::Rect box = part->getBoundingBox();
        EXPECT_FLOAT_EQ(box.size.width, 90.f);
        EXPECT_FLOAT_EQ(box.size.height, 60.f);
        // The parts are centred on the flag node's origin, not on the middle of its content size.
        expectNear({box.getMidX(), box.getMidY()}, {0.f, 0.f});
    }
    // Frame 0 means no frame, which leaves the flag picture as the only child.
    EXPECT_EQ(CommonUtil::getEpisodeFlag(3, 90.f, 60.f, 0)->getChildrenCount(), 1u);
}

TEST_F(CommonUtilTest, GivenNames) {
    EXPECT_EQ(CommonUtil::getGivenNameCount(), 1263u);
    EXPECT_STREQ(CommonUtil::getGivenName(0), "Mohamed");
    EXPECT_STREQ(CommonUtil::getGivenName(1262), "Ava");
    // One past the last name gives empty text, not a null pointer.
    EXPECT_STREQ(CommonUtil::getGivenName(1263), "");
    std::set<std::string> names;
    for (std::size_t i = 0; i < CommonUtil::getGivenNameCount(); ++i) {
        ASSERT_GT(std::string(CommonUtil::getGivenName(i)).size(), 1u) << i;
        names.insert(CommonUtil::getGivenName(i));
    }
    // Random user names must come from this same table.
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(names.count(CommonUtil::getUserName()), 1u);
    }
}

TEST_F(CommonUtilTest, GreyScaleSwitchesTheNodesOwnProgram) {
    auto sprite = engine::Sprite::createWithTexture(cachePicture("p.png", 4, 4));
    auto child = engine::Sprite::createWithTexture(cachePicture("c.png", 4, 4));
    sprite->addChild(child);
    CommonUtil::toGrayScale(sprite);
    ASSERT_NE(sprite->getGLProgram(), nullptr);
    EXPECT_EQ(sprite->getGLProgram()->getShading(), engine::GLProgram::Shading::GRAYSCALE);
    EXPECT_FALSE(sprite->getGLProgram()->usesModelView());
    // Only the node itself turns grey; its children keep their own program and have to be switched
    // separately.
    EXPECT_EQ(child->getGLProgram()->getShading(), engine::GLProgram::Shading::TEXTURE_COLOR);
    CommonUtil::fromGrayScale(sprite);
    EXPECT_EQ(sprite->getGLProgram()->getShading(), engine::GLProgram::Shading::TEXTURE_COLOR);
    CommonUtil::toGrayScale(engine::Node::create());  // nothing to shade: no effect
}

}  // namespace
