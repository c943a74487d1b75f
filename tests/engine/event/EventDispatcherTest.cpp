/*
 * Drives the event dispatcher through whole dispatches and compares what the listeners heard, in
 * order. Touch tests hang nodes under the fixture's scene with addTarget, whose callbacks append
 * "id:event" to a shared log, then send phases with touch() and match the log in full. The custom
 * and keyboard tests dispatch their events directly and keep their own records. The log is not
 * emptied between touches, so a test with a further phase has to clear it before comparing again.
 */
#include "engine/event/EventDispatcher.h"

#include <string>
#include <vector>

#include "engine/event/Touch.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A node with a touch listener that records what it heard.
struct Target {
    RefPtr<Node> node;
    RefPtr<EventListenerTouchOneByOne> listener;
};

}  // namespace

class EventDispatcherTest : public EngineTest {
  protected:
    EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

    // The claim argument is what onTouchBegan returns, and so decides whether this listener hears
    // the later phases of the touch. The callbacks copy id and claim but reach the log through the
    // fixture, and they never look at the touch position, so a node needs no size to be heard.
    Target addTarget(Node* parent, const std::string& id, bool claim, bool swallow, int z = 0) {
        Target t{Node::create(), EventListenerTouchOneByOne::create()};
        t.listener->setSwallowTouches(swallow);
        t.listener->onTouchBegan = [this, id, claim](Touch*, Event*) {
            log.push_back(id + ":began");
            return claim;
        };
        t.listener->onTouchMoved = [this, id](Touch*, Event*) { log.push_back(id + ":moved"); };
        t.listener->onTouchEnded = [this, id](Touch*, Event*) { log.push_back(id + ":ended"); };
        t.listener->onTouchCancelled = [this, id](Touch*, Event*) {
            log.push_back(id + ":cancelled");
        };
        parent->addChild(t.node, z);
        dispatcher().addEventListenerWithSceneGraphPriority(t.listener, t.node);
        // The returned Target holds a reference to the node beside the parent's. A test that wants
        // the node to die must drop this one too.
        return t;
    }

    // One Touch object carries a touch from its first phase to ENDED or CANCELLED, so claims made
    // at BEGAN still match later phases. After the end it is dropped and the next call makes a new
    // one. Two BEGAN calls in a row reuse the same object.
    void touch(EventTouch::EventCode code) {
        if (!current) {
            current = makeRef<Touch>();
        }
        current->setTouchInfo(0, {10, 10});
        dispatcher().dispatchTouch(code, current);
        if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) {
            current = nullptr;
        }
    }

    std::vector<std::string> log;
    RefPtr<Touch> current;
};

using Log = std::vector<std::string>;
using Code = EventTouch::EventCode;

TEST_F(EventDispatcherTest, FrontMostNodeIsAskedFirst) {
    auto back = addTarget(scene, "back", false, false, 0);
    auto front = addTarget(scene, "front", false, false, 1);
    // A child with z 0 draws over its parent, while one with a negative z draws under it. That is
    // why backchild is asked before back, but behindfront after front.
    auto child = addTarget(back.node, "backchild", false, false, 0);
    auto behind = addTarget(front.node, "behindfront", false, false, -1);
    touch(Code::BEGAN);
    // Drawing order: back, backchild, behindfront, front; asked in reverse.
    EXPECT_EQ(log, (Log{"front:began", "behindfront:began", "backchild:began", "back:began"}));

    // Raising a node changes the order.
    log.clear();
    // With z 2 against 1, back now draws over front and takes its child along. The drawing order
    // becomes behindfront, front, back, backchild, and the log shows the reverse.
    back.node->setLocalZOrder(2);
    touch(Code::BEGAN);
    EXPECT_EQ(log, (Log{"backchild:began", "back:began", "front:began", "behindfront:began"}));
}

TEST_F(EventDispatcherTest, SwallowingClaimStopsOthersAndOwnsTheTouch) {
    // This listener would claim the touch if asked, so its absence from the log shows that the
    // swallowing claim in front kept it from being asked at all.
    auto back = addTarget(scene, "back", true, false, 0);
    auto front = addTarget(scene, "front", true, true, 1);
    touch(Code::BEGAN);
    touch(Code::MOVED);
    touch(Code::ENDED);
    EXPECT_EQ(log, (Log{"front:began", "front:moved", "front:ended"}));
}

TEST_F(EventDispatcherTest, NonSwallowingClaimsShareTheTouch) {
    auto back = addTarget(scene, "back", true, false, 0);
    auto middle = addTarget(scene, "middle", false, false, 1);
    auto front = addTarget(scene, "front", true, false, 2);
    touch(Code::BEGAN);
    touch(Code::ENDED);
    // Only claimants hear the end; the one that declined does not.
    EXPECT_EQ(log, (Log{"front:began", "middle:began", "back:began", "front:ended", "back:ended"}));
}

TEST_F(EventDispatcherTest, StopPropagationEndsTheDispatch) {
    auto back = addTarget(scene, "back", true, false, 0);
    auto front = addTarget(scene, "front", true, false, 1);
    // Replaces the handler of a listener that is already registered. It still claims, so ENDED
    // reaches front. The listener behind was never asked at BEGAN, holds no claim, and therefore
    // stays out of ENDED as well, although propagation was stopped just for the first phase.
    front.listener->onTouchBegan = [this](Touch*, Event* e) {
        log.push_back("front:began");
        e->stopPropagation();
        return true;
    };
    touch(Code::BEGAN);
    touch(Code::ENDED);
    EXPECT_EQ(log, (Log{"front:began", "front:ended"}));
}

TEST_F(EventDispatcherTest, FixedPrioritiesBracketTheSceneGraph) {
    auto node = addTarget(scene, "node", false, false);
    auto early = EventListenerTouchOneByOne::create();
    early->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("fixed-1");
        return false;
    };
    auto late = EventListenerTouchOneByOne::create();
    late->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("fixed+1");
        return false;
    };
    // The later listener is registered first on purpose: the expected order can then come from the
    // priorities alone. Negative runs before the scene graph listeners, positive after them.
    dispatcher().addEventListenerWithFixedPriority(late, 1);
    dispatcher().addEventListenerWithFixedPriority(early, -1);
    touch(Code::BEGAN);
    EXPECT_EQ(log, (Log{"fixed-1", "node:began", "fixed+1"}));
}

TEST_F(EventDispatcherTest, BoundListenerIsSilentOffSceneAndGoneWithItsNode) {
    auto t = addTarget(scene, "t", true, true);
    // Without clean-up the listener stays bound to the node, which lives on through the reference
    // in t. Adding the node back is then enough to wake the listener.
    t.node->removeFromParentAndCleanup(false);
    touch(Code::BEGAN);
    EXPECT_TRUE(log.empty()) << "paused while off the scene";

    scene->addChild(t.node);
    touch(Code::BEGAN);
    touch(Code::ENDED);
    EXPECT_EQ(log, (Log{"t:began", "t:ended"}));

    // Dropping the node (with clean-up) removes its listener for good.
    std::size_t before = dispatcher().getListenerCount();
    // The scene's reference and the test's own both have to go before the node dies. The listener
    // object itself survives in t.listener, so it can still be asked whether it is registered.
    t.node->removeFromParent();
    t.node = nullptr;
    EXPECT_EQ(dispatcher().getListenerCount(), before - 1);
    EXPECT_FALSE(t.listener->isRegistered());
    log.clear();
    touch(Code::BEGAN);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, RemovingDuringDispatchIsSafe) {
    auto back = addTarget(scene, "back", true, false, 0);
    auto front = addTarget(scene, "front", true, false, 1);
    // A raw pointer, because a RefPtr captured by the lambda would keep the node alive and the
    // removal would not destroy it.
    Node* backNode = back.node;
    // The front claimant tears down the node behind it mid-dispatch.
    front.listener->onTouchBegan = [this, backNode](Touch*, Event*) {
        log.push_back("front:began");
        backNode->removeFromParent();
        return true;
    };
    back.node = nullptr;  // the scene holds the only reference now
    touch(Code::BEGAN);
    touch(Code::ENDED);
    EXPECT_EQ(log, (Log{"front:began", "front:ended"}));
}

TEST_F(EventDispatcherTest, AddingDuringDispatchTakesEffectNextTime) {
    std::vector<std::string> heard;
    RefPtr<EventListenerCustom> added;
    dispatcher().addCustomEventListener("ping", [&](EventCustom*) {
        heard.push_back("first");
        // Registers the extra listener during the first ping alone. Without this check the second
        // ping would register another one.
        if (!added) {
            added = EventListenerCustom::create("ping",
                                                [&](EventCustom*) { heard.push_back("added"); });
            dispatcher().addEventListenerWithFixedPriority(added, 2);
        }
    });
    // The new listener has its place in the list by the time this dispatch ends, yet "added" is
    // missing from the first result and appears once in the second.
    dispatcher().dispatchCustomEvent("ping");
    EXPECT_EQ(heard, (Log{"first"}));
    dispatcher().dispatchCustomEvent("ping");
    EXPECT_EQ(heard, (Log{"first", "first", "added"}));
}

TEST_F(EventDispatcherTest, CustomEventsAreSynchronousWithPayload) {
    int value = 41;
    int seen = 0;
    auto node = Node::create();
    scene->addChild(node);
    // The payload is the caller's own pointer, so the increment changes value itself from 41 to
    // 42. Both numbers can be checked right after the dispatch returns because the listener runs
    // inside it.
    auto bound = EventListenerCustom::create(
        "grow", [&](EventCustom* e) { seen = ++*static_cast<int*>(e->getUserData()); });
    dispatcher().addEventListenerWithSceneGraphPriority(bound, node);
    dispatcher().dispatchCustomEvent("grow", &value);
    EXPECT_EQ(seen, 42);
    dispatcher().dispatchCustomEvent("other", &value);
    EXPECT_EQ(value, 42);

    // A listener bound to a node and its descendants all go with a recursive removal.
    auto child = Node::create();
    node->addChild(child);
    dispatcher().addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("grow", [&](EventCustom*) { seen = -1; }), child);
    dispatcher().removeEventListenersForTarget(node, true);
    // If either listener had survived, seen would change: the node's own would make it 43 and the
    // child's would make it -1.
    dispatcher().dispatchCustomEvent("grow", &value);
    EXPECT_EQ(seen, 42);
}

TEST_F(EventDispatcherTest, KeyboardBackKeyIsCodeSix) {
    auto node = Node::create();
    scene->addChild(node);
    std::vector<int> released;
    auto keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode code, Event*) { released.push_back(static_cast<int>(code)); };
    dispatcher().addEventListenerWithSceneGraphPriority(keys, node);
    // The key press adds nothing, as just the release callback is set. The single recorded number
    // is that of KEY_ESCAPE on its release.
    EventKeyboard down(KeyCode::KEY_BACK, true);
    EventKeyboard up(KeyCode::KEY_ESCAPE, false);
    dispatcher().dispatchEvent(&down);
    dispatcher().dispatchEvent(&up);
    EXPECT_EQ(released, (std::vector<int>{6}));
}
