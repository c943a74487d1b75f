/*
 * Plays engine actions on real nodes and compares the outcome with hand-computed values, at the
 * end of an action and partway through. A Look is applied to a fresh node, an action runs for some
 * frames, and the node is read back into another Look for comparison. Tables pair a factory for
 * the action with a function that edits the starting Look into the expected one. The frame counts
 * rest on one timing rule: an action's first frame passes no time, and each later one passes 1/60
 * s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Everything an action can change on a node.
struct Look {
    // The expected values in the tables are worked out from these defaults, so changing one means
    // recomputing them.
    Vec2 position{10.f, 20.f};
    float scaleX = 2.f;
    float scaleY = 4.f;
    float rotation = 350.f;
    int opacity = 100;
    Color3B color{10, 20, 30};
    bool visible = false;

    // The values must follow the field order: swapping the two scales would still compile.
    static Look of(const Node* n) {
        return {n->getPosition(), n->getScaleX(), n->getScaleY(), n->getRotation(),
                n->getOpacity(),  n->getColor(),  n->isVisible()};
    }
    void applyTo(Node* n) const {
        n->setPosition(position);
        n->setScale(scaleX, scaleY);
        n->setRotation(rotation);
        // The cast keeps only eight bits, so opacity must lie within 0 to 255; 256 would become 0.
        n->setOpacity(static_cast<std::uint8_t>(opacity));
        n->setColor(color);
        n->setVisible(visible);
    }
};

// Rotation is compared as a plain number, so 370 does not match 10 although both point the same
// way. The checks are non-fatal, so one mismatch does not hide the others.
void expectLook(const Look& actual, const Look& expected, float eps) {
    EXPECT_NEAR(actual.position.x, expected.position.x, eps);
    EXPECT_NEAR(actual.position.y, expected.position.y, eps);
    EXPECT_NEAR(actual.scaleX, expected.scaleX, eps);
    EXPECT_NEAR(actual.scaleY, expected.scaleY, eps);
    EXPECT_NEAR(actual.rotation, expected.rotation, eps);
    EXPECT_EQ(actual.opacity, expected.opacity);
    EXPECT_EQ(actual.color, expected.color);
    EXPECT_EQ(actual.visible, expected.visible);
}

// Fields that change leaves alone are expected to keep their starting values, so an action that
// touches something extra fails too.
struct Case {
    std::string name;
    std::function<RefPtr<Action>()> make;
    std::function<void(Look&)> change;  // what the action does to the starting look
};

// The end point comes first, then the two control points. BezierTo takes them as positions,
// BezierBy as offsets from the start.
const BezierCurve kCurve{{50.f, 60.f}, {0.f, 100.f}, {30.f, 100.f}};

// No row lasts longer than 0.5 s, which the frame counts of the end test depend on. Relative
// actions build on the default Look: ScaleBy 0.5 and 2 turns scales 2 and 4 into 1 and 8.
std::vector<Case> endCases() {
    return {
        {"MoveTo",
         [] {
             return MoveTo::create(0.5f, {100.f, -50.f});
         },
         [](Look& l) {
             l.position = {100.f, -50.f};
         }},
        {"MoveBy",
         [] {
             return MoveBy::create(0.5f, {5.f, -5.f});
         },
         [](Look& l) {
             l.position = {15.f, 15.f};
         }},
        {"ScaleTo", [] { return ScaleTo::create(0.5f, 3.f); },
         [](Look& l) { l.scaleX = l.scaleY = 3.f; }},
        {"ScaleToXY", [] { return ScaleTo::create(0.5f, 1.f, 0.5f); },
         [](Look& l) { l.scaleX = 1.f, l.scaleY = 0.5f; }},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 0.5f, 2.f); },
         [](Look& l) { l.scaleX = 1.f, l.scaleY = 8.f; }},
        {"RotateTo", [] { return RotateTo::create(0.5f, 10.f); },
         [](Look& l) { l.rotation = 10.f; }},
        {"RotateBy", [] { return RotateBy::create(0.5f, -30.f); },
         [](Look& l) { l.rotation = 320.f; }},
        {"FadeIn", [] { return FadeIn::create(0.5f); }, [](Look& l) { l.opacity = 255; }},
        {"FadeOut", [] { return FadeOut::create(0.5f); }, [](Look& l) { l.opacity = 0; }},
        {"FadeTo", [] { return FadeTo::create(0.5f, 200); }, [](Look& l) { l.opacity = 200; }},
        {"TintTo", [] { return TintTo::create(0.5f, 200, 100, 50); },
         [](Look& l) {
             l.color = {200, 100, 50};
         }},
        {"BezierTo", [] { return BezierTo::create(0.5f, kCurve); },
         [](Look& l) {
             l.position = {50.f, 60.f};
         }},
        {"BezierBy", [] { return BezierBy::create(0.5f, kCurve); },
         [](Look& l) {
             l.position = {60.f, 80.f};
         }},
        {"Show", [] { return Show::create(); }, [](Look& l) { l.visible = true; }},
        {"DelayTime", [] { return DelayTime::create(0.5f); }, [](Look&) {}},
        {"Sequence",
         [] {
             // The parts take 0.2, 0 and 0.2 s, so the instant one must run between two timed
             // ones.
             return Sequence::create(MoveBy::create(0.2f, {1.f, 1.f}), Show::create(),
                                     FadeTo::create(0.2f, 7));
         },
         [](Look& l) {
             l.position = {11.f, 21.f};
             l.visible = true;
             l.opacity = 7;
         }},
        {"Spawn",
         [] { return Spawn::create(ScaleTo::create(0.3f, 1.f), RotateBy::create(0.1f, 20.f)); },
         [](Look& l) {
             l.scaleX = l.scaleY = 1.f;
             // 350 + 20 stays unwrapped, whereas RotateTo ends on its own argument, 10.
             l.rotation = 370.f;
         }},
        {"Repeat",
         [] {
             return Repeat::create(MoveBy::create(0.1f, {1.f, 0.f}), 3);
         },
         [](Look& l) {
             l.position = {13.f, 20.f};
         }},
        {"EaseBackOut",
         [] {
             return EaseBackOut::create(MoveTo::create(0.5f, {1.f, 2.f}));
         },
         [](Look& l) {
             // The curve passes the target on its way but must still settle exactly on it.
             l.position = {1.f, 2.f};
         }},
        {"EaseBounceIn", [] { return EaseBounceIn::create(FadeTo::create(0.5f, 3)); },
         [](Look& l) { l.opacity = 3; }},
        {"EaseInOut", [] { return EaseInOut::create(ScaleTo::create(0.5f, 5.f), 3.f); },
         [](Look& l) { l.scaleX = l.scaleY = 5.f; }},
    };
}

class ActionValuesTest : public EngineTest {
  protected:
    // The look is set before any action runs, because relative actions start from what the node
    // holds.
    RefPtr<Node> addNode(const Look& look = {}) {
        auto n = Node::create();
        look.applyTo(n);
        scene->addChild(n);
        return n;
    }
};

TEST_F(ActionValuesTest, EveryActionAndItsCloneEndOnTheExpectedLook) {
    for (const Case& c : endCases()) {
        SCOPED_TRACE(c.name);
        RefPtr<Action> original = c.make();
        ASSERT_TRUE(original);
        RefPtr<Action> copy = original->clone();
        ASSERT_TRUE(copy);
        auto a = addNode();
        auto b = addNode();
        a->runAction(original);
        frames(10);  // the copy starts later, from the same look: it shares no state
        b->runAction(copy);
        // The copy gets 59/60 s after its zero-time frame, enough for the longest row.
        frames(60);
        Look expected;
        c.change(expected);
        expectLook(Look::of(a), expected, 1e-4f);
        expectLook(Look::of(b), expected, 1e-4f);
        // An action that reached its value but never finished would pass the look check and fail
        // here.
        EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionValuesTest, HalfwayValues) {
    struct Half {
        std::string name;
        std::function<RefPtr<Action>()> make;
        std::function<void(Look&)> change;
    };
    // Each row lasts 1 s. FadeTo runs from 100 to 201, whose middle, 150.5, must come out as 151,
    // so the value is rounded; truncation would give 150.
    const std::vector<Half> cases = {
        {"MoveTo",
         [] {
             return MoveTo::create(1.f, {30.f, 0.f});
         },
         [](Look& l) {
             l.position = {20.f, 10.f};
         }},
        // B(1/2) = (P0 + 3 P1 + 3 P2 + P3) / 8 with P0 the start.
        {"BezierTo", [] { return BezierTo::create(1.f, kCurve); },
         [](Look& l) {
             l.position = {(10.f + 0.f + 90.f + 50.f) / 8.f, (20.f + 600.f + 60.f) / 8.f};
         }},
        {"BezierBy", [] { return BezierBy::create(1.f, kCurve); },
         [](Look& l) {
             // With offsets P0 is zero and the start is added afterwards: 10 + 17.5 and 20 + 82.5.
             l.position = {10.f + 140.f / 8.f, 20.f + 660.f / 8.f};
         }},
        // The short way from 350 to 10 passes 0, not 180.
        {"RotateTo", [] { return RotateTo::create(1.f, 10.f); }, [](Look& l) { l.rotation = 0.f; }},
        {"ScaleBy", [] { return ScaleBy::create(1.f, 2.f); },
         [](Look& l) { l.scaleX = 3.f, l.scaleY = 6.f; }},
        {"FadeTo", [] { return FadeTo::create(1.f, 201); }, [](Look& l) { l.opacity = 151; }},
        {"TintTo", [] { return TintTo::create(1.f, 20, 20, 20); },
         [](Look& l) {
             l.color = {15, 20, 25};
         }},
        {"EaseSineOut",
         [] {
             return EaseSineOut::create(MoveBy::create(1.f, {100.f, 0.f}));
         },
         [](Look& l) { l.position.x = 10.f + 70.7107f; }},
        {"EaseIn",
         [] {
             // With exponent 3, half the time covers 0.5^3 = 0.125 of the way.
             return EaseIn::create(MoveBy::create(1.f, {100.f, 0.f}), 3.f);
         },
         [](Look& l) { l.position.x = 10.f + 12.5f; }},
    };
    for (const Half& c : cases) {
        SCOPED_TRACE(c.name);
        auto n = addNode();
        n->runAction(c.make());
        // One zero-time frame and 30 of 1/60 s stop at exactly half of the second.
        frames(31);
        Look expected;
        c.change(expected);
        expectLook(Look::of(n), expected, 1e-2f);
    }
}

TEST_F(ActionValuesTest, OvershootingCurvesKeepOpacityAndColourInRange) {
    auto n = addNode();
    n->runAction(EaseBackOut::create(FadeTo::create(1.f, 250)));
    n->runAction(EaseBackIn::create(TintTo::create(1.f, 255, 255, 255)));
    int highest = 0;
    int lowest = 255;
    // 61 frames cover the whole second. The extremes fall inside the curves, so the end values
    // alone would not show them and every frame is sampled.
    for (int i = 0; i < 61; ++i) {
        frames(1);
        highest = std::max(highest, static_cast<int>(n->getOpacity()));
        lowest = std::min(lowest, static_cast<int>(n->getColor().r));
    }
    // Past 250 by about 10% of the way (15), held at 255; below the start (10), held at 0.
    EXPECT_EQ(highest, 255);
    // Red heads from 10 to 255, so a dip of a tenth of 245 aims near -14.5.
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(n->getOpacity(), 250);
    EXPECT_EQ(n->getColor(), Color3B::WHITE);
}

TEST_F(ActionValuesTest, ReverseUndoesTheAction) {
    // The expected look is the start itself, so change is empty in each row; calling it would
    // throw.
    const std::vector<Case> cases = {
        {"MoveBy",
         [] {
             return MoveBy::create(0.3f, {5.f, -7.f});
         },
         {}},
        {"ScaleBy", [] { return ScaleBy::create(0.3f, 4.f, 0.5f); }, {}},
        {"RotateBy", [] { return RotateBy::create(0.3f, 45.f); }, {}},
        {"BezierBy", [] { return BezierBy::create(0.3f, kCurve); }, {}},
        {"FadeOut", [] { return FadeOut::create(0.3f); }, {}},
        {"Show", [] { return Show::create(); }, {}},
        {"DelayTime", [] { return DelayTime::create(0.3f); }, {}},
        {"Sequence",
         [] {
             return Sequence::create(MoveBy::create(0.2f, {3.f, 0.f}), Show::create(),
                                     ScaleBy::create(0.2f, 2.f));
         },
         {}},
        {"Spawn",
         [] {
             return Spawn::create(MoveBy::create(0.2f, {3.f, 3.f}), RotateBy::create(0.1f, 9.f));
         },
         {}},
        {"Repeat",
         [] {
             return Repeat::create(MoveBy::create(0.1f, {2.f, 0.f}), 3);
         },
         {}},
        {"EaseBackIn",
         [] {
             return EaseBackIn::create(MoveBy::create(0.3f, {0.f, 9.f}));
         },
         {}},
        {"EaseBounceOut", [] { return EaseBounceOut::create(RotateBy::create(0.3f, 9.f)); }, {}},
        {"EaseSineInOut",
         [] {
             return EaseSineInOut::create(MoveBy::create(0.3f, {9.f, 0.f}));
         },
         {}},
        {"EaseOut", [] { return EaseOut::create(ScaleBy::create(0.3f, 3.f), 2.f); }, {}},
    };
    Look start;
    // The reverse of FadeOut is built before it runs and fades up to 255, not to the node's
    // earlier opacity, so only a start of 255 is restored.
    start.opacity = 255;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Action> forward = c.make();
        RefPtr<Action> back = forward->reverse();
        ASSERT_TRUE(back);
        auto n = addNode(start);
        n->runAction(Sequence::create(forward, back));
        // The longest pair is the 0.4 s sequence and its reverse: 0.8 s, or 48 timed frames.
        frames(80);
        expectLook(Look::of(n), start, 1e-4f);
    }
}

TEST_F(ActionValuesTest, ReversedEasingPlaysTheMirroredCurve) {
    // Along the reverse, the node retraces the forward path at mirrored times.
    auto forward = EaseIn::create(MoveBy::create(1.f, {100.f, 0.f}), 2.f);
    auto a = addNode();
    auto b = addNode();
    b->setPositionX(110.f);
    a->runAction(forward);
    // The reversed EaseIn must ease out: at 1/4 it has covered 1 - 0.75^2 = 0.4375, putting b at
    // 110 - 43.75 = 66.25. Reversing the move but keeping the curve would give 103.75.
    b->runAction(forward->reverse());
    frames(16);  // a at t = 1/4, b at its own t = 1/4, i.e. forward t = 3/4
    EXPECT_NEAR(a->getPositionX(), 10.f + 6.25f, 1e-2f);
    EXPECT_NEAR(b->getPositionX(), 10.f + 56.25f, 1e-2f);
}

TEST_F(ActionValuesTest, ActionsWithoutAnUndoHaveNoReverse) {
    // The To actions know their target but not where they will start, and a scale by 0 has no
    // inverse factor. A composite or easing around such a part gives null as a whole instead of a
    // partial undo.
    const std::vector<std::function<RefPtr<Action>()>> cases = {
        [] { return MoveTo::create(1.f, {}); },
        [] { return ScaleTo::create(1.f, 2.f); },
        [] { return RotateTo::create(1.f, 2.f); },
        [] { return FadeTo::create(1.f, 2); },
        [] { return TintTo::create(1.f, Color3B::RED); },
        [] { return BezierTo::create(1.f, kCurve); },
        [] { return RemoveSelf::create(); },
        [] { return ScaleBy::create(1.f, 0.f); },
        [] { return Sequence::create(MoveBy::create(1.f, {}), MoveTo::create(1.f, {})); },
        [] { return Spawn::create(MoveBy::create(1.f, {}), MoveTo::create(1.f, {})); },
        [] { return EaseSineIn::create(FadeTo::create(1.f, 3)); },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_FALSE(cases[i]()->reverse()) << "case " << i;
    }
}

TEST_F(ActionValuesTest, ReversedCompositesKeepTheirParts) {
    // A reversed sequence undoes its last part first; a reversed spawn keeps every part.
    auto forward = Sequence::create(MoveBy::create(0.5f, {30.f, 0.f}), DelayTime::create(0.25f),
                                    MoveBy::create(0.5f, {0.f, 50.f}));
    auto back = forward->reverse();
    ASSERT_TRUE(back);
    auto n = addNode();
    n->runAction(back);
    // Half a second finishes just the undone last part: y goes from 20 to -30 while x waits. In
    // the original order x would have moved first.
    frames(1 + 30);  // the new node starts at (10, 20)
    EXPECT_NEAR(n->getPositionX(), 10.f, 1e-3f);
    EXPECT_NEAR(n->getPositionY(), -30.f, 1e-3f);

    auto together = Spawn::create(MoveBy::create(0.5f, {30.f, 0.f}), RotateBy::create(0.25f, 9.f));
    auto undone = together->reverse();
    ASSERT_TRUE(undone);
    EXPECT_EQ(static_cast<Spawn*>(undone.get())->getActionCount(), 2u);
    // The parts run together, so the longest one, 0.5 s against 0.25 s, sets the duration.
    EXPECT_FLOAT_EQ(static_cast<Spawn*>(undone.get())->getDuration(), 0.5f);
    auto clone = together->clone();
    EXPECT_EQ(static_cast<Spawn*>(clone.get())->getActionCount(), 2u);
}

TEST_F(ActionValuesTest, FactoriesRefuseWhatTheyCannotPlay) {
    RefPtr<Action> forever = RepeatForever::create(MoveBy::create(1.f, {}));
    ASSERT_TRUE(forever);
    // Composites need parts that end, so an endless one makes the factory return null.
    EXPECT_FALSE(Sequence::create(MoveBy::create(1.f, {}), forever));
    EXPECT_FALSE(Spawn::create(forever));
    EXPECT_FALSE(Repeat::create(forever, 2));
    EXPECT_FALSE(RepeatForever::create(forever));
    // An instant action has no time span for a curve to bend.
    EXPECT_FALSE(EaseBackOut::create(CallFunc::create([] {})));
    EXPECT_FALSE(EaseIn::create(nullptr, 2.f));
    EXPECT_FALSE(CallFunc::create(nullptr));
    EXPECT_FALSE(Sequence::create(nullptr));
    EXPECT_FALSE(Sequence::create(std::vector<RefPtr<Action>>{}));
    // A trailing null is skipped.
    auto seq = Sequence::create(MoveBy::create(1.f, {}), DelayTime::create(0.5f), nullptr);
    ASSERT_TRUE(seq);
    EXPECT_EQ(seq->getActionCount(), 2u);
    EXPECT_FLOAT_EQ(seq->getDuration(), 1.5f);
}

TEST_F(ActionValuesTest, SequenceFromAVectorOfSteps) {
    // The shape of a path built in a loop: hop through points, then report.
    std::vector<RefPtr<FiniteTimeAction>> steps;
    steps.push_back(DelayTime::create(0.5f));
    const std::vector<Vec2> points = {{100.f, 0.f}, {100.f, 100.f}, {0.f, 100.f}};
    for (const Vec2& p : points) {
        steps.push_back(BezierTo::create(0.4f, {p, p + Vec2{0.f, 50.f}, p + Vec2{0.f, 50.f}}));
    }
    bool done = false;
    steps.push_back(CallFunc::create([&] { done = true; }));
    auto n = addNode();
    n->runAction(Sequence::create(steps));
    // One zero-time frame, 30 for the 0.5 s delay and 72 for three hops of 0.4 s. The closing
    // callback takes no time, so it gets no extra frame.
    frames(1 + 30 + 72);
    EXPECT_TRUE(done);
    EXPECT_EQ(n->getPosition(), points.back());
}

}  // namespace
