#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "support/EngineTest.h"

// A running scene whose texture cache starts and ends empty, with helpers that put
// generated pictures into it.
class GraphicsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    void TearDown() override {
        engine::TextureCache::getInstance()->removeAllTextures();
        EngineTest::TearDown();
    }
    // An opaque w x h picture cached under key.
    static engine::Texture2D* cachePicture(const std::string& key, int w, int h) {
        engine::RefPtr<engine::Image> image = engine::Image::create(w, h);
        image->fill({10, 20, 30, 255});
        return engine::TextureCache::getInstance()->addImage(image, key);
    }
};
