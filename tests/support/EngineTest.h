#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

// Gives each test a fresh director with a running scene of the given design size.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* d = engine::Director::getInstance();
        d->getOpenGLView()->setFrameSize({960.f, 640.f});
        d->getOpenGLView()->setDesignResolutionSize(960.f, 640.f,
                                                    engine::ResolutionPolicy::SHOW_ALL);
        scene = engine::Scene::create();
        d->runWithScene(scene);
    }
    void TearDown() override {
        scene = nullptr;
        engine::Director::reset();
    }
    // Runs n frames of dt seconds.
    void frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) {
            engine::Director::getInstance()->mainLoop(dt);
        }
    }

    engine::RefPtr<engine::Scene> scene;
};

inline void expectNear(const engine::Vec2& actual, const engine::Vec2& expected,
                       float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}
