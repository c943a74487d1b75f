/*
 * Checks running the engine without a window: advancing game time in fixed frames, feeding in
 * touches, describing the scene as JSON and looking up nodes by their text. Each test builds its
 * nodes under the fixture's scene, lets a runner act on the shared director, and inspects the
 * result through callbacks, parsed JSON or returned pointers.
 */
#include "engine/headless/HeadlessRunner.h"

#include <rapidjson/document.h>

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListeners.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Gives the dump and the text search something to read through getDisplayText, with a class name
// of its own.
class TextNode : public Node {
  public:
    std::string text;
    std::string getClassName() const override { return "TextNode"; }
    std::string getDisplayText() const override { return text; }
};

}  // namespace

class HeadlessRunnerTest : public EngineTest {};

TEST_F(HeadlessRunnerTest, StepsFixedFramesOfGameTime) {
    HeadlessRunner runner(0.02f);
    float total = 0.f;
    auto node = Node::create();
    scene->addChild(node);
    // An interval of 0 runs the callback on each frame. One second in steps of 0.02 makes 50
    // frames, whose dt values add up to 1. The tolerance below takes up float rounding.
    node->schedule([&](float dt) { total += dt; }, 0.f, "clock");
    runner.stepSeconds(1.f);
    EXPECT_NEAR(total, 1.f, 1e-4);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 50u);
}

TEST_F(HeadlessRunnerTest, InjectedTouchesReachListenersInDesignUnits) {
    HeadlessRunner runner;
    auto node = Node::create();
    scene->addChild(node);
    std::vector<Vec2> seen;
    auto listener = EventListenerTouchOneByOne::create();
    // Claims the touch, since the move and end callbacks would otherwise stay silent. The list
    // then holds the start point, the move's delta and the remembered start point.
    listener->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        return true;
    };
    listener->onTouchMoved = [&](Touch* t, Event*) { seen.push_back(t->getDelta()); };
    listener->onTouchEnded = [&](Touch* t, Event*) { seen.push_back(t->getStartLocation()); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          node);
    runner.touchDown({100, 200});
    runner.touchMove({110, 190});
    runner.touchUp({110, 190});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], Vec2(100, 200));
    // The delta is the new point minus the last one: 110 - 100 and 190 - 200.
    EXPECT_EQ(seen[1], Vec2(10, -10));
    EXPECT_EQ(seen[2], Vec2(100, 200));
    EXPECT_FALSE(runner.isTouching());
}

TEST_F(HeadlessRunnerTest, DumpDescribesTheTree) {
    HeadlessRunner runner;
    auto parent = Node::create();
    parent->setTag(3);
    parent->setName("panel");
    parent->setContentSize({100, 50});
    parent->setPosition(10, 20);
    parent->setOpacity(200);
    auto label = makeRef<TextNode>();
    label->text = "한글 OK";
    label->setLocalZOrder(2);
    label->setVisible(false);
    parent->addChild(label);
    scene->addChild(parent);
    runner.stepFrames(1);

    rapidjson::Document doc;
    doc.Parse(runner.dumpScene().c_str());
    ASSERT_FALSE(doc.HasParseError());
    EXPECT_STREQ(doc["class"].GetString(), "Scene");
    const auto& p = doc["children"][0];
    EXPECT_STREQ(p["class"].GetString(), "Node");
    EXPECT_EQ(p["tag"].GetInt(), 3);
    EXPECT_STREQ(p["name"].GetString(), "panel");
    EXPECT_DOUBLE_EQ(p["position"][0].GetDouble(), 10);
    // Index 1 of the bounds is the y of 20 and index 2 is the width of 100.
    EXPECT_DOUBLE_EQ(p["bounds"][1].GetDouble(), 20);
    EXPECT_DOUBLE_EQ(p["bounds"][2].GetDouble(), 100);
    EXPECT_EQ(p["opacity"].GetInt(), 200);
    // A plain node has no text member. RapidJSON asserts when a missing member is read with [], so
    // its presence is tested instead.
    EXPECT_FALSE(p.HasMember("text"));
    const auto& l = p["children"][0];
    EXPECT_STREQ(l["text"].GetString(), "한글 OK");
    EXPECT_EQ(l["z"].GetInt(), 2);
    EXPECT_FALSE(l["visible"].GetBool());

    // Hidden text is not found; shown, the front-most match wins.
    EXPECT_EQ(HeadlessRunner::findText(scene, "한글 OK"), nullptr);
    label->setVisible(true);
    auto front = makeRef<TextNode>();
    front->text = "한글 OK";
    // Both nodes now match, but this one has z 5 while the label's parent keeps the default, so it
    // lies in front and is the one returned.
    scene->addChild(front, 5);
    EXPECT_EQ(HeadlessRunner::findText(scene, "한글 OK"), front.get());
}
