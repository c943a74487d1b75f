#include <gtest/gtest.h>

#include "GpuFixture.h"
#include "engine/nodes/PixelProbe.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine::test {

// Once a picture is on the GPU its CPU copy stays only where the hit test needs it.
TEST_F(GpuTest, CpuPixelsStayOnlyForKeptPicturesOrOnesThatCannotBeDecodedAgain) {
    auto fill = [](int x, int) {
        return x < 4 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 255};
    };
    std::string plain = writePng("plain.png", 8, 8, fill);
    std::filesystem::create_directories(path("marker"));
    std::string marker = writePng("marker/kept.png", 8, 8, fill);
    auto* cache = TextureCache::getInstance();
    cache->keepPixelsUnder(path("marker/"));
    RefPtr<Image> memory = Image::create(8, 8);
    memory->fill({0, 255, 0, 255});

    struct Case {
        const char* name;
        Texture2D* texture;
        bool keeps;
    };
    const Case cases[] = {
        {"from a file", cache->addImage(plain), false},
        {"under a kept path", cache->addImage(marker), true},
        {"from memory", cache->addImage(memory, "memory"), true},
    };
    auto scene = Scene::create();
    for (const Case& c : cases) {
        ASSERT_NE(c.texture, nullptr) << c.name;
        EXPECT_TRUE(c.texture->hasCpuPixels()) << c.name;
        scene->addChild(Sprite::createWithTexture(c.texture));
    }
    drawFrame(scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.texture->hasCpuPixels(), c.keeps);
    }
    // Whoever asks gets the same pixels back, decoded again from the file.
    Image* again = cases[0].texture->getImage();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPixel(1, 1), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(again->getPixel(6, 6), (Color4B{0, 0, 255, 255}));
    // The pixel probe reads a released picture like any other.
    auto sprite = Sprite::createWithTexture(cache->addImage(plain));
    scene->addChild(sprite);
    drawFrame(scene);
    PixelProbe probe;
    EXPECT_EQ(probe.colorAtLocal(sprite.get(), {6.5f, 1.5f}), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(probe.colorAtLocal(sprite.get(), {1.5f, 1.5f}), (Color4B{255, 0, 0, 255}));
}

}  // namespace engine::test
