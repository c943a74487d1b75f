/*
 * Exercises the scene graph node: its transforms, child order and ownership, inherited opacity and
 * colour, life-cycle hooks, schedules and drawing. Small trees are built by hand, and the ones
 * that need to run are attached to the fixture's scene. Attaching starts enter hooks and
 * schedules, and running frames then drives ticks and draws. Removal comes in two strengths:
 * without clean-up a node keeps its schedules for a later return, with clean-up it loses them.
 */
#include "engine/scene/Node.h"

#include <string>
#include <vector>

#include "engine/base/Scheduler.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

RefPtr<Node> makeNode(Size size, Vec2 anchor, Vec2 pos) {
    auto n = Node::create();
    n->setContentSize(size);
    n->setAnchorPoint(anchor);
    n->setPosition(pos);
    return n;
}

// Records life-cycle hooks so tests can check their order.
class HookNode : public Node {
  public:
    // The log is borrowed, not owned, and must outlive the node, since the exit and cleanup hooks
    // write to it too.
    static RefPtr<HookNode> create(std::vector<std::string>* log, std::string id) {
        auto n = makeRef<HookNode>();
        n->_log = log;
        n->_id = std::move(id);
        return n;
    }
    // Where a hook logs decides the order seen in the tests. Here the base call comes first and
    // enters the children, so a child is logged before its parent; exit and cleanup log before the
    // base call, so there the parent comes first.
    void onEnter() override {
        Node::onEnter();
        _log->push_back(_id + ":enter");
    }
    void onExit() override {
        _log->push_back(_id + ":exit");
        Node::onExit();
    }
    void cleanup() override {
        _log->push_back(_id + ":cleanup");
        Node::cleanup();
    }

  private:
    std::vector<std::string>* _log = nullptr;
    std::string _id;
};

}  // namespace

class NodeTest : public EngineTest {};

// One row of the transform table. The same pair of points is used in both directions, so a row
// must describe a transform that can be inverted, which rules out a zero scale.
struct TransformCase {
    const char* name;
    Size size;
    Vec2 anchor;
    Vec2 position;
    float scaleX, scaleY, rotation, skewX, skewY;
    bool ignoreAnchor;
    Vec2 local;     // a point in node space
    Vec2 expected;  // where it lands in the parent
};

TEST_F(NodeTest, NodeToParentTransformCases) {
    // A point is taken relative to the anchor, scaled, skewed and rotated, then moved to the
    // position. For "scale about anchor", (100, 50) less the anchor at (50, 25) is (50, 25),
    // scaled by 2 and 3 it is (100, 75), and adding (200, 100) gives (300, 175). For "negative
    // scale flips", (0, 25) is (-50, 0) from the anchor and mirrors to (50, 0).
    const TransformCase cases[] = {
        {"identity", {100, 50}, {0, 0}, {0, 0}, 1, 1, 0, 0, 0, false, {10, 20}, {10, 20}},
        {"anchor centre",
         {100, 50},
         {0.5f, 0.5f},
         {200, 100},
         1,
         1,
         0,
         0,
         0,
         false,
         {0, 0},
         {150, 75}},
        {"scale about anchor",
         {100, 50},
         {0.5f, 0.5f},
         {200, 100},
         2,
         3,
         0,
         0,
         0,
         false,
         {100, 50},
         {300, 175}},
        {"rotation is clockwise",
         {100, 100},
         {0, 0},
         {0, 0},
         1,
         1,
         90,
         0,
         0,
         false,
         {10, 0},
         {0, -10}},
        {"rotation about anchor",
         {100, 100},
         {0.5f, 0.5f},
         {50, 50},
         1,
         1,
         180,
         0,
         0,
         false,
         {0, 0},
         {100, 100}},
        {"skew x shears by y",
         {100, 100},
         {0, 0},
         {0, 0},
         1,
         1,
         0,
         45,
         0,
         false,
         {0, 10},
         {10, 10}},
        {"skew y shears by x",
         {100, 100},
         {0, 0},
         {0, 0},
         1,
         1,
         0,
         0,
         45,
         false,
         {10, 0},
         {10, 10}},
        {"ignore anchor places origin",
         {100, 50},
         {0.5f, 0.5f},
         {10, 10},
         1,
         1,
         0,
         0,
         0,
         true,
         {0, 0},
         {10, 10}},
        {"negative scale flips",
         {100, 50},
         {0.5f, 0.5f},
         {0, 0},
         -1,
         1,
         0,
         0,
         0,
         false,
         {0, 25},
         {50, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto n = makeNode(c.size, c.anchor, c.position);
        n->setScale(c.scaleX, c.scaleY);
        n->setRotation(c.rotation);
        n->setSkewX(c.skewX);
        n->setSkewY(c.skewY);
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        expectNear(n->getNodeToParentTransform().apply(c.local), c.expected);
        // The inverse brings the point back.
        expectNear(n->getParentToNodeTransform().apply(c.expected), c.local);
    }
}

TEST_F(NodeTest, NestedSpacesConvertBothWays) {
    auto outer = makeNode({200, 200}, {0.5f, 0.5f}, {480, 320});
    outer->setRotation(90);
    auto inner = makeNode({50, 50}, {0, 0}, {100, 100});
    // The anchor is the node's own origin, so doubling the scale leaves that origin at (100, 100)
    // in outer.
    inner->setScale(2);
    outer->addChild(inner);
    scene->addChild(outer);

    // inner's origin is outer's (100,100), the centre of outer, which sits at (480, 320).
    expectNear(inner->convertToWorldSpace({0, 0}), {480, 320});
    // +x in inner is 2 units of outer's +x, which the clockwise quarter turn points down.
    expectNear(inner->convertToWorldSpace({10, 0}), {480, 300});
    // The way back: 20 units below outer's centre is 20 along outer's turned x axis, and inner's
    // scale of 2 halves that to 10.
    expectNear(inner->convertToNodeSpace({480, 300}), {10, 0});
    // AR variants measure from the anchor.
    expectNear(outer->convertToNodeSpaceAR({480, 320}), {0, 0});
    // The anchor-relative origin is the anchor itself, which for a child of the untransformed
    // scene lies at the node's position.
    expectNear(outer->convertToWorldSpaceAR({0, 0}), {480, 320});

    // Moving the parent moves the cached world transform of the child after a visit.
    scene->visit(nullptr, AffineTransform::IDENTITY, 0);
    expectNear(inner->getModelViewTransform().apply({0, 0}), {480, 320});
    // Inner's origin coincides with outer's anchor, so it lands wherever outer is placed, here (0,
    // 0). The model-view transform is read only after another visit because the visit is what
    // refreshes it, while convertToWorldSpace works from the current positions.
    outer->setPosition(0, 0);
    scene->visit(nullptr, AffineTransform::IDENTITY, 0);
    expectNear(inner->getModelViewTransform().apply({0, 0}), {0, 0});
    expectNear(inner->convertToWorldSpace({0, 0}), {0, 0});
}

TEST_F(NodeTest, BoundingBoxes) {
    auto n = makeNode({100, 50}, {0.5f, 0.5f}, {200, 100});
    Rect box = n->getBoundingBox();
    // The anchor lies at (50, 25) inside the node, so the lower left corner is at 200 - 50 = 150
    // and 100 - 25 = 75.
    EXPECT_EQ(box, Rect(150, 75, 100, 50));
    n->setRotation(90);
    box = n->getBoundingBox();
    // A quarter turn about the anchor at (200, 100) swaps the sides to 50 by 100, so the corner
    // moves to 200 - 25 = 175 and 100 - 50 = 50. These checks allow a small error because the
    // rotation goes through sine and cosine.
    EXPECT_NEAR(box.origin.x, 175, 1e-3);
    EXPECT_NEAR(box.origin.y, 50, 1e-3);
    EXPECT_NEAR(box.size.width, 50, 1e-3);
    EXPECT_NEAR(box.size.height, 100, 1e-3);

    auto parent = makeNode({10, 10}, {0, 0}, {1000, 0});
    parent->addChild(n);
    // The node's own box is relative to its parent; the world box adds the parent's offset, 1000 +
    // 175.
    EXPECT_NEAR(n->getWorldBoundingBox().origin.x, 1175, 1e-3);
    // Content size changes move the anchor in points.
    n->setRotation(0);
    n->setContentSize({200, 50});
    // The anchor stays a fraction of the size, so at width 200 it is 100 points in, and the left
    // edge moves to 200 - 100 = 100 while the position is unchanged.
    EXPECT_EQ(n->getBoundingBox(), Rect(100, 75, 200, 50));
}

TEST_F(NodeTest, ChildrenSortByZThenArrival) {
    auto parent = Node::create();
    auto a = Node::create();
    auto b = Node::create();
    auto c = Node::create();
    auto d = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->addChild(d, -1);
    // Lowest z first. Both a and c have z 1, and a comes first because it was added earlier.
    std::vector<Node*> expected{d, b, a, c};
    EXPECT_EQ(parent->getChildren(), expected);

    // Reordering to an equal z puts the child after the others with that z.
    parent->reorderChild(a, 1);
    expected = {d, b, c, a};
    EXPECT_EQ(parent->getChildren(), expected);
    d->setLocalZOrder(5);
    expected = {b, c, a, d};
    EXPECT_EQ(parent->getChildren(), expected);
}

TEST_F(NodeTest, LookupByTagAndName) {
    auto parent = Node::create();
    auto a = Node::create();
    auto b = Node::create();
    parent->addChild(a, 0, 7);
    parent->addChild(b, 0, std::string("bee"));
    EXPECT_EQ(parent->getChildByTag(7), a.get());
    EXPECT_EQ(parent->getChildByName("bee"), b.get());
    // b was added without a tag, yet asking for the invalid tag must not find it: that value means
    // no tag and never matches a child.
    EXPECT_EQ(parent->getChildByTag(Node::INVALID_TAG), nullptr);
    EXPECT_EQ(parent->getChildByName(""), nullptr);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    // Removal clears the child's link to its parent; the local reference is what keeps the node
    // alive to be asked.
    EXPECT_EQ(a->getParent(), nullptr);
    // A child that already has a parent is not added twice.
    auto other = Node::create();
    other->addChild(b);
    EXPECT_EQ(b->getParent(), parent.get());
    EXPECT_EQ(other->getChildrenCount(), 0u);
}

TEST_F(NodeTest, ParentOwnsChildren) {
    auto parent = Node::create();
    Node* raw = nullptr;
    {
        auto child = Node::create();
        raw = child.get();
        parent->addChild(child);
    }
    // The local reference ended with the block, so the one left belongs to the parent.
    EXPECT_EQ(raw->getReferenceCount(), 1u);
    // Must be taken before the removal, which gives up the parent's reference and would otherwise
    // destroy the node. The count is 1 again afterwards, but now it is this reference.
    RefPtr<Node> keep(raw);
    parent->removeChild(raw);
    EXPECT_EQ(raw->getReferenceCount(), 1u);
    EXPECT_EQ(raw->getParent(), nullptr);
}

TEST_F(NodeTest, CascadedOpacityAndColour) {
    auto parent = Node::create();
    auto child = Node::create();
    auto grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    child->setOpacity(128);

    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128) << "cascade is off by default";

    parent->setCascadeOpacityEnabled(true);
    // Displayed opacity is the product of the parent's displayed value and the node's own, out of
    // 255: 128 * 128 / 255 is about 64. Switching the cascade on updates existing children at
    // once, without a frame.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255) << "child does not cascade";
    child->setCascadeOpacityEnabled(true);
    // The grandchild's own opacity is 255, so it shows exactly what child displays, the 64 that
    // already includes parent.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    parent->setOpacity(0);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 0);

    // A child added later picks the cascade up; switching it off restores own values.
    auto late = Node::create();
    parent->setOpacity(128);
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(late->getDisplayedOpacity(), 255);

    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 128, 0});
    child->setColor({128, 255, 255});
    // Each channel is multiplied separately: red 255 * 128 / 255 = 128, green 128 * 255 / 255 =
    // 128, blue 0.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 128, 0));
}

TEST_F(NodeTest, LifeCycleHooksRunInOrder) {
    std::vector<std::string> log;
    auto a = HookNode::create(&log, "a");
    auto b = HookNode::create(&log, "b");
    a->addChild(b);
    EXPECT_TRUE(log.empty()) << "nothing enters off the scene";

    scene->addChild(a);
    EXPECT_EQ(log, (std::vector<std::string>{"b:enter", "a:enter"}));
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    EXPECT_EQ(b->getScene(), scene.get());

    log.clear();
    a->removeFromParentAndCleanup(false);
    EXPECT_EQ(log, (std::vector<std::string>{"a:exit", "b:exit"}));
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(b->getScene(), nullptr);

    log.clear();
    // The plain removal also cleans up. Both nodes have left the scene before the first cleanup
    // runs, so a cleanup hook can rely on its node no longer running.
    scene->addChild(a);
    a->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"b:enter", "a:enter", "a:exit", "b:exit", "a:cleanup",
                                             "b:cleanup"}));
}

TEST_F(NodeTest, SchedulesPauseOffSceneAndGoWithCleanup) {
    auto n = Node::create();
    int ticks = 0;
    // An interval of 0 asks for a tick in every frame, which is why three frames on the scene give
    // exactly three ticks.
    n->schedule([&](float) { ++ticks; }, 0.f, "tick");
    frames(3);
    EXPECT_EQ(ticks, 0) << "a node off the scene is paused";

    scene->addChild(n);
    frames(3);
    EXPECT_EQ(ticks, 3);

    n->removeFromParentAndCleanup(false);
    frames(3);
    EXPECT_EQ(ticks, 3);
    // The schedule is only paused, not dropped, so adding the node back resumes it without a new
    // call to schedule.
    EXPECT_TRUE(n->isScheduled("tick"));

    scene->addChild(n);
    frames(1);
    EXPECT_EQ(ticks, 4) << "resumed on re-entry";

    n->removeFromParent();
    EXPECT_FALSE(n->isScheduled("tick"));
}

TEST_F(NodeTest, DestroyedNodeLeavesNoSchedules) {
    int ticks = 0;
    {
        auto n = Node::create();
        scene->addChild(n);
        n->schedule([&](float) { ++ticks; }, 0.f, "tick");
        // Removed without clean-up and then dropped: the destructor must unhook it.
        n->removeFromParentAndCleanup(false);
        // Undoes the pause that came with leaving the scene. Without it the tick count would stay
        // 0 even if the destructor left the schedule behind.
        n->resume();
    }
    frames(2);
    EXPECT_EQ(ticks, 0);
}

TEST_F(NodeTest, InvisibleNodesAreNotVisited) {
    // Counts draw calls in place of drawing, so a count that stands still shows the node was
    // skipped.
    struct Counting : Node {
        int draws = 0;
        void draw(Renderer*, const AffineTransform&, std::uint32_t) override { ++draws; }
    };
    auto parent = makeRef<Counting>();
    auto child = makeRef<Counting>();
    parent->addChild(child);
    scene->addChild(parent);
    frames(1);
    EXPECT_EQ(parent->draws, 1);
    EXPECT_EQ(child->draws, 1);
    // Only the parent is hidden. The child is still marked visible, but it is reached through the
    // parent's visit and so misses the frame too.
    parent->setVisible(false);
    frames(1);
    EXPECT_EQ(parent->draws, 1);
    EXPECT_EQ(child->draws, 1);
}
