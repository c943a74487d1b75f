// The generated patch sheets as the game reads them: through the engine's sprite-frame cache.
#include <gtest/gtest.h>

#include <filesystem>

#include "AssetFiles.h"
#include "assetkit/Generator.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Director.h"

namespace fs = std::filesystem;
using namespace assetkit::testing;

TEST(EngineSheets, EveryGeneratedFrameLoadsWithItsRectangle) {
    TempDir dir("engine-sheets");
    assetkit::GeneratorOptions o;
    o.resources = dir.str() + "/resources";
    o.content = dir.str() + "/content";
    o.work = dir.str() + "/work";
    // Five groups of output are switched off, and the run is cut down to stage 1 and landmark 1,
    // whose two sheets are read below.
    o.interface = o.sounds = o.texts = o.fonts = o.shares = false;
    o.stages = {1};
    o.landmarks = {1};
    o.jobs = 2;
    assetkit::Generator::run(o);

    const fs::path city = dir.path() / "resources/images/stageimg/001";
    for (const fs::path& plist : {city / "0001/spot.plist", city / "landmark/0001.plist"}) {
        SCOPED_TRACE(plist.string());
        // The same plist is read twice by separate code: readSheet supplies the expected
        // rectangles and the engine's cache the actual ones.
        Sheet sheet = readSheet(plist);
        ASSERT_TRUE(sheet.ok);
        // With no frames the loop below would pass without comparing anything.
        ASSERT_FALSE(sheet.frames.empty());
        auto* cache = engine::SpriteFrameCache::getInstance();
        ASSERT_TRUE(cache->addSpriteFramesWithFile(plist.string()));
        for (const auto& [name, r] : sheet.frames) {
            engine::SpriteFrame* frame = cache->getSpriteFrameByName(name);
            // Fatal, unlike the comparisons after it, because they dereference the frame.
            ASSERT_NE(frame, nullptr) << name;
            EXPECT_EQ(frame->getRect(),
                      engine::Rect(static_cast<float>(r.x), static_cast<float>(r.y),
                                   static_cast<float>(r.w), static_cast<float>(r.h)))
                << name;
            // A sprite of the frame has the patch's size, ready to lay over the picture.
            auto sprite = engine::Sprite::createWithSpriteFrameName(name);
            ASSERT_TRUE(sprite) << name;
            EXPECT_EQ(sprite->getContentSize(), frame->getOriginalSize()) << name;
        }
    }
    // Graphics and Director are reached through static calls and outlive the test body, so they
    // are reset last, after the sprites of the loop have gone out of scope.
    engine::Graphics::reset();
    engine::Director::reset();
}
