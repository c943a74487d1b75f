/*
 * Steps a node through frames of chosen lengths and checks where its actions have brought it, how
 * often their callbacks ran and when they ended. An action's first frame only shows its start, so
 * many frame counts here are one more than the duration suggests. Exact comparisons are used where
 * an action must land on its end value, near ones where float time is still under way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Gives each test a fresh node attached to the scene, with the limit on frame length raised to 100
// seconds.
class ActionTimingTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Let single frames be as long as a test asks.
        Director::getInstance()->setMaxDeltaTime(100.f);
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override {
        // Drops the fixture's reference first, so it does not keep the node alive through the base
        // class's teardown.
        node = nullptr;
        EngineTest::TearDown();
    }
    // Frames of dt until the node has no action left, at most `limit`; the count run.
    int runToEnd(float dt, int limit = 10000) {
        // The limit stops an action that does not end, such as RepeatForever, from hanging the
        // test; the count returned is then the limit itself.
        int n = 0;
        while (node->getNumberOfRunningActions() > 0 && n < limit) {
            frames(1, dt);
            ++n;
        }
        return n;
    }

    RefPtr<Node> node;
};

TEST_F(ActionTimingTest, FirstFrameShowsTheStartAndTimeCountsFromTheNext) {
    node->runAction(MoveBy::create(1.f, {60.f, 0.f}));
    // The start frame leaves x at 0; the next adds 1/60 s at 60 units per second, which is 1.
    frames(1);
    EXPECT_EQ(node->getPositionX(), 0.f);
    frames(1);
    EXPECT_NEAR(node->getPositionX(), 1.f, 1e-4f);
    // 60 frames of 1/60 s add up a hair short of 1 s in float; the move still ends on time.
    frames(59);
    EXPECT_EQ(node->getPositionX(), 60.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, ZeroDurationEndsOnItsFirstFrame) {
    node->runAction(MoveTo::create(0.f, {5.f, 6.f}));
    // With no duration there is no start to show, so the target is reached in the very frame that
    // would otherwise show it.
    frames(1);
    EXPECT_EQ(node->getPosition(), (Vec2{5.f, 6.f}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, SequenceLandsExactlyOnEveryPartsEnd) {
    // A point the path does not touch, so the later check also proves that the callback ran.
    Vec2 between{-1.f, -1.f};
    node->runAction(Sequence::create(MoveBy::create(1.f, {100.f, 0.f}),
                                     CallFunc::create([&] { between = node->getPosition(); }),
                                     MoveBy::create(1.f, {0.f, 100.f})));
    // One start frame plus 60 frames make one second, the end of the first move. The callback must
    // see exactly 100 there, while the node itself is compared loosely because rounding may have
    // let the second move begin.
    frames(61);
    EXPECT_EQ(between, (Vec2{100.f, 0.f}));
    expectNear(node->getPosition(), {100.f, 0.f});
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(60);
    EXPECT_EQ(node->getPosition(), (Vec2{100.f, 100.f}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, SequenceCarriesLeftoverTimeIntoTheNextPart) {
    node->runAction(
        Sequence::create(MoveBy::create(0.5f, {10.f, 0.f}), MoveBy::create(1.f, {0.f, 10.f})));
    frames(1);
    frames(1, 0.75f);  // half a second into the first part, a quarter into the second
    expectNear(node->getPosition(), {10.f, 2.5f});
    // Another half second brings the second move to 0.75 s, hence y = 7.5.
    frames(1, 0.5f);
    expectNear(node->getPosition(), {10.f, 7.5f});
}

TEST_F(ActionTimingTest, SequenceInstantsHappenOnceWhateverTheFrameLength) {
    // The lengths run from an ordinary frame to one of 30 s that covers the whole one-second
    // sequence; 0.07 does not divide the parts evenly.
    for (float dt : {1.f / 60.f, 0.07f, 0.5f, 1.f, 30.f}) {
        SCOPED_TRACE(dt);
        node->setPosition(0.f, 0.f);
        std::vector<char> log;
        node->runAction(Sequence::create(
            CallFunc::create([&] { log.push_back('a'); }), DelayTime::create(0.5f),
            CallFunc::create([&] { log.push_back('b'); }), MoveBy::create(0.5f, {10.f, 0.f}),
            CallFunc::create([&] { log.push_back('c'); }),
            CallFunc::create([&] { log.push_back('d'); })));
        runToEnd(dt);
        // Extra frames after the end show that no callback fires again.
        frames(3, dt);
        EXPECT_EQ(log, (std::vector<char>{'a', 'b', 'c', 'd'}));
        EXPECT_EQ(node->getPositionX(), 10.f);
    }
}

TEST_F(ActionTimingTest, InstantsFireAtTheirPointInTime) {
    int calls = 0;
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; }),
                                     DelayTime::create(0.5f)));
    frames(30);  // the start frame plus 29 frames: 29/60 s
    EXPECT_EQ(calls, 0);
    // The 31st frame brings the time to 30/60 s, exactly the end of the first delay.
    frames(1);
    EXPECT_EQ(calls, 1);
    // Runs well past the second delay, so a late second call would show.
    frames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTimingTest, NestedSequencesKeepExactEnds) {
    int calls = 0;
    auto inner =
        Sequence::create(MoveBy::create(0.25f, {1.f, 0.f}), CallFunc::create([&] { ++calls; }),
                         MoveBy::create(0.25f, {1.f, 0.f}));
    // The clone repeats both the moves and the callback of inner, so the two together take 1 s,
    // move x by 4 and make 2 calls before the last move raises y by 3.
    node->runAction(Sequence::create(inner, inner->clone(), MoveBy::create(0.5f, {0.f, 3.f})));
    const int n = runToEnd(1.f / 60.f);
    EXPECT_EQ(n, 91);  // the start frame plus 1.5 s
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->getPosition(), (Vec2{4.f, 3.f}));
}

TEST_F(ActionTimingTest, RepeatPlaysExactlyItsRounds) {
    struct Case {
        unsigned times;
        float dt;
    };
    // Rounds last 0.1 s, so the cases cover frames shorter than a round, frames of 0.5 s that hold
    // all five rounds exactly, and one of 10 s that far exceeds them. Zero rounds must do nothing,
    // and 300 rounds would reveal rounding errors that build up.
    for (const Case& c : {Case{5, 1.f / 60.f}, Case{5, 0.07f}, Case{5, 0.5f}, Case{5, 10.f},
                          Case{1, 1.f / 60.f}, Case{0, 1.f / 60.f}, Case{300, 1.f / 60.f}}) {
        SCOPED_TRACE(testing::Message() << c.times << " rounds, dt " << c.dt);
        node->setPosition(0.f, 0.f);
        unsigned calls = 0;
        node->runAction(Repeat::create(
            Sequence::create(CallFunc::create([&] { ++calls; }), MoveBy::create(0.1f, {1.f, 0.f})),
            c.times));
        runToEnd(c.dt);
        frames(2, c.dt);
        EXPECT_EQ(calls, c.times);
        // Compared exactly, because each round should end on its full step of 1 whatever the frame
        // length.
        EXPECT_EQ(node->getPositionX(), static_cast<float>(c.times));
    }
}

TEST_F(ActionTimingTest, RepeatOfAnInstantFiresEveryRoundAtOnce) {
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 3));
    // A round of an instant takes no time, so all three fit into the first frame.
    frames(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, RepeatForeverKeepsTheRestOfTheFrame) {
    node->runAction(RepeatForever::create(MoveBy::create(1.f, {10.f, 0.f})));
    frames(1);
    float elapsed = 0.f;
    // The fourth frame crosses the end of round one, at 1.2 s, and the 2.45 s frame goes from 1.9
    // to 4.35 s, past three round ends. Any time lost at a boundary would leave x short of 10
    // units per second.
    for (float dt : {0.3f, 0.3f, 0.3f, 0.3f, 0.7f, 2.45f, 0.05f}) {
        frames(1, dt);
        elapsed += dt;
        EXPECT_NEAR(node->getPositionX(), 10.f * elapsed, 1e-3f) << "after " << elapsed << " s";
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTimingTest, RepeatForeverPlaysEveryRoundALongFrameCovers) {
    int calls = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; }))));
    frames(1);
    // Three seconds hold 12 rounds of 0.25 s. The two 0.125 s frames then make up one more round
    // between them, which gives 13.
    frames(3, 1.f);
    EXPECT_EQ(calls, 12);
    frames(1, 0.125f);
    frames(1, 0.125f);
    EXPECT_EQ(calls, 13);
}

TEST_F(ActionTimingTest, RepeatForeverOfAnInstantFiresOncePerFrame) {
    int calls = 0;
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    // A round without duration could repeat endlessly within one frame; one call per frame, the
    // first included, is the rule.
    frames(4);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionTimingTest, SpawnRunsPartsTogetherForTheLongestOne) {
    int calls = 0;
    node->runAction(Spawn::create(MoveTo::create(1.f, {100.f, 0.f}), FadeOut::create(0.5f),
                                  CallFunc::create([&] { ++calls; })));
    frames(1);
    // The instant fires on the start frame, alongside the beginning of the longer parts.
    EXPECT_EQ(calls, 1);
    // Half a second on, the move is halfway at 50 and the shorter fade has just finished.
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 50.f, 1e-3f);
    EXPECT_EQ(node->getOpacity(), 0);
    // The ended fade leaves the opacity alone from then on.
    node->setOpacity(77);
    frames(30);
    EXPECT_EQ(node->getPositionX(), 100.f);
    EXPECT_EQ(node->getOpacity(), 77);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTimingTest, ParallelRelativeMovesAddUp) {
    node->runAction(MoveBy::create(1.f, {10.f, 0.f}));
    node->runAction(
        Spawn::create(MoveBy::create(1.f, {0.f, 20.f}), MoveBy::create(0.5f, {5.f, 0.f})));
    // The separate action and both parts of the spawn move the same node. Each relative move must
    // add its own share, giving x = 10 + 5 and y = 20, rather than overwrite the others.
    runToEnd(0.1f);
    expectNear(node->getPosition(), {15.f, 20.f});
}

TEST_F(ActionTimingTest, RemoveSelfRemovesWithCleanupAndEndsTheSequence) {
    auto child = Node::create();
    node->addChild(child);
    int after = 0;
    int ticks = 0;
    // An endless action and a scheduled tick run beside the sequence, so the test can see that
    // removal stops these as well.
    child->runAction(RepeatForever::create(MoveBy::create(1.f, {1.f, 0.f})));
    child->schedule([&](float) { ++ticks; }, 0.f, "tick");
    child->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                      CallFunc::create([&] { ++after; })));
    // Nine frames after the start frame make 0.15 s, past the 0.1 s delay, so the removal has
    // happened.
    frames(10);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("tick"));
    // Remembered so that ten more frames can show the tick no longer runs.
    const int ticksAtRemoval = ticks;
    frames(10);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(ticks, ticksAtRemoval);
}

TEST_F(ActionTimingTest, RemoveSelfOfANodeNobodyElseHoldsIsSafe) {
    auto owned = Node::create();
    node->addChild(owned);
    Node* child = owned.get();
    owned = nullptr;  // its parent holds the only reference now
    // The removal happens while both the spawn and the sequence inside it are being stepped, with
    // parts still to run, and it drops the parent's reference to the node.
    child->runAction(Spawn::create(MoveBy::create(1.f, {1.f, 0.f}),
                                   Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                                    MoveBy::create(1.f, {1.f, 0.f}))));
    frames(20);
    // Asked of the parent, since the raw child pointer may no longer be valid.
    EXPECT_EQ(node->getChildrenCount(), 0u);
}

TEST_F(ActionTimingTest, ACallThatStopsItsNodeEndsTheSequenceThere) {
    int later = 0;
    // The callback stops the very sequence that is calling it, so the parts after it must not
    // start.
    node->runAction(Sequence::create(CallFunc::create([&] { node->stopAllActions(); }),
                                     MoveBy::create(1.f, {10.f, 0.f}),
                                     CallFunc::create([&] { ++later; })));
    // Longer than the one-second move, so the last callback would have fired had the sequence gone
    // on.
    frames(100);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->getPositionX(), 0.f);
}

TEST_F(ActionTimingTest, ACallThatRestartsItsOwnSequencePlaysItAgainFromTheTop) {
    int rounds = 0;
    RefPtr<Sequence> seq;
    // The lambda captures seq by reference, so it sees the pointer assigned here after the lambda
    // was made, and it adds no reference of its own to the sequence.
    seq = Sequence::create(MoveBy::create(0.5f, {1.f, 0.f}), CallFunc::create([&] {
                               // Rounds one and two restart the sequence right after the x move,
                               // and the third goes on to the y move. That makes three steps in x
                               // but one in y, ending at (3, 1).
                               if (++rounds < 3) {
                                   node->stopAction(seq);
                                   node->runAction(seq);
                               }
                           }),
                           MoveBy::create(0.5f, {0.f, 1.f}));
    node->runAction(seq);
    runToEnd(1.f / 60.f);
    EXPECT_EQ(rounds, 3);
    expectNear(node->getPosition(), {3.f, 1.f});
    seq = nullptr;
}

TEST_F(ActionTimingTest, EasedSequenceOvershootsYetFiresItsInstantsOnce) {
    int calls = 0;
    float highest = 0.f;
    node->runAction(EaseBackOut::create(Sequence::create(MoveBy::create(0.5f, {0.f, 100.f}),
                                                         CallFunc::create([&] { ++calls; }),
                                                         MoveBy::create(0.5f, {0.f, 100.f}))));
    // The peak falls between frames' checks of the end value, so the highest y is tracked
    // throughout; it lies beyond the last move's target of 200.
    while (node->getNumberOfRunningActions() > 0) {
        frames(1);
        highest = std::max(highest, node->getPositionY());
    }
    EXPECT_GT(highest, 210.f);  // about 10% past the end
    EXPECT_EQ(node->getPositionY(), 200.f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTimingTest, BouncingBackAcrossSequencePartsStaysOnThePath) {
    int calls = 0;
    // The first leg takes 0.8 of the sequence's time, so a dip to 0.75 returns to x = 100 * 0.75 /
    // 0.8 = 93.75 after the callback has fired.
    node->runAction(EaseBounceOut::create(
        // The bounces dip to 75% of the way, back into the first leg.
        Sequence::create(MoveTo::create(0.8f, {100.f, 0.f}), CallFunc::create([&] { ++calls; }),
                         MoveTo::create(0.2f, {100.f, 100.f}))));
    bool backOnFirstLeg = false;
    while (node->getNumberOfRunningActions() > 0) {
        frames(1);
        const Vec2 p = node->getPosition();
        // Either still on the first leg (y = 0) or on the second (x = 100).
        EXPECT_TRUE(p.y == 0.f || p.x == 100.f) << p.x << ", " << p.y;
        // Requires calls == 1, so only a return after the first leg's end counts, not the initial
        // way through it.
        backOnFirstLeg = backOnFirstLeg || (calls == 1 && p.x < 100.f);
        EXPECT_GE(p.x, 0.f);
        EXPECT_LE(p.y, 100.f);
    }
    EXPECT_TRUE(backOnFirstLeg);
    EXPECT_EQ(node->getPosition(), (Vec2{100.f, 100.f}));
    // Crossing the callback's point again after a bounce must not fire it again.
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTimingTest, StopByTagLeavesOtherActionsRunning) {
    RefPtr<Action> move = MoveBy::create(1.f, {10.f, 0.f});
    move->setTag(7);
    node->runAction(move);
    node->runAction(FadeOut::create(1.f));
    // The start frame plus 30 frames: both actions are halfway when the move is stopped.
    frames(31);
    node->stopActionByTag(7);
    const float x = node->getPositionX();
    // Takes the fade to 70/60 s, past its end, while x must stay where the stop left it.
    frames(40);
    EXPECT_EQ(node->getPositionX(), x);
    EXPECT_EQ(node->getOpacity(), 0);
}

}  // namespace
