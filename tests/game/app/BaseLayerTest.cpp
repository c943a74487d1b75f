/*
 * Exercises a layer against the real director and event dispatcher, covering placement of children
 * by tag, wrapping in a scene and the lifetime of the key listener. The tests share no layer; what
 * they do share is the game manager and the director, which the teardown clears so that scenes and
 * listeners from one test cannot skew the next.
 */
#include "ui/BaseLayer.h"

#include <gtest/gtest.h>

#include "app/GameManager.h"
#include "engine/event/EventDispatcher.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

class BaseLayerTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The manager has listeners registered with the director's dispatcher, so it goes before
        // the director is reset.
        GameManager::destroyInstance();
        engine::Director::reset();
    }
};

TEST_F(BaseLayerTest, PositionsChildrenByTag) {
    auto layer = engine::makeRef<BaseLayer>();
    ASSERT_TRUE(layer->init());
    auto child = engine::Node::create();
    layer->addChild(child, 0, 7);
    layer->positionByTag(7, 10.f, 20.f, layer);
    EXPECT_EQ(child->getPosition().x, 10.f);
    EXPECT_EQ(child->getPosition().y, 20.f);
    layer->positionByTag(7, 1.f, 2.f, 0.5f, layer);
    EXPECT_EQ(child->getScale(), 0.5f);
    EXPECT_EQ(child->getPosition().x, 1.f);
    // Unknown tags and a missing parent change nothing.
    layer->positionByTag(8, 99.f, 99.f, layer);
    layer->positionByTag(7, 99.f, 99.f, nullptr);
    EXPECT_EQ(child->getPosition().x, 1.f);
}

TEST_F(BaseLayerTest, WrapsTheLayerUnderTag10) {
    auto layer = engine::makeRef<BaseLayer>();
    ASSERT_TRUE(layer->init());
    auto scene = BaseLayer::wrapInScene(layer);
    EXPECT_EQ(scene->getChildByTag(GameManager::LAYER_TAG), layer.get());
    EXPECT_EQ(layer->getLocalZOrder(), 0);
}

TEST_F(BaseLayerTest, KeyListenerGoesWithTheLayer) {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    GameManager::getInstance();  // its three listeners are there for good
    // Counted after the manager exists; otherwise its own listeners would be mistaken for the
    // layer's.
    std::size_t base = dispatcher->getListenerCount();
    auto layer = engine::makeRef<BaseLayer>();
    ASSERT_TRUE(layer->init());
    EXPECT_EQ(dispatcher->getListenerCount(), base + 1);
    GameManager::getInstance()->changeScene(BaseLayer::wrapInScene(layer), SCENE_LOGIN);
    engine::HeadlessRunner runner;
    runner.keyPress(engine::KeyCode::KEY_BACK);
    GameManager::getInstance()->changeScene(engine::Scene::create(), SCENE_EPISODE);
    runner.stepFrames(1);
    // The scene switch and the frame make the director let go of the old scene, so this drops the
    // last reference to the layer.
    layer = nullptr;
    EXPECT_EQ(dispatcher->getListenerCount(), base);
    runner.keyPress(engine::KeyCode::KEY_BACK);
}

}  // namespace
