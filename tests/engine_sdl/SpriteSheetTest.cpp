/*
 * Checks the path from sprite sheets and picture files on disk, through the frame and texture
 * caches, to sprites and drawn pixels. The tests write their own small files first, then load them
 * and compare sizes, quads or colours. A sheet needs both its picture and its plist in place
 * before loading, because the plist names the picture. Both caches are shared singletons, and the
 * last tests cover refused input, JPEG loading and which textures the cache lets go.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>

#include "GpuFixture.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine::test {

namespace {

// Sheet of 64 x 32: "flat" at (0,0) 16 x 8, left half red and right half green; "turned",
// the same picture stored turned clockwise at (20, 0), taking 8 x 16 of the sheet.
Color4B sheetPixel(int x, int y) {
    // Both stored pictures must show the same colours once drawn, so a wrong turn shows up as a
    // wrong colour.
    const Color4B red{255, 0, 0, 255}, green{0, 255, 0, 255}, none{0, 0, 0, 0};
    if (x < 16 && y < 8) {
        return x < 8 ? red : green;
    }
    if (x >= 20 && x < 28 && y < 16) {
        // Picture (px, py) sits at sheet (20 + 7 - py, px).
        int px = y;
        // The colour depends on px alone, so the sheet's x is not needed to find it: sheet (22, 3)
        // is red and (22, 12) is green.
        return px < 8 ? red : green;
    }
    return none;
}

// In this format the frame of a rotated picture gives its upright size, 16 x 8, although it takes
// 8 x 16 of the sheet. The trimmed entry reuses the flat picture's area and differs only in offset
// and source size. The text starts right after the opening bracket because an XML declaration must
// be the very first thing in a document.
const char* kFormat2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>flat.png</key><dict>
    <key>frame</key><string>{{0,0},{16,8}}</string>
    <key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/>
    <key>sourceSize</key><string>{16,8}</string>
  </dict>
  <key>turned.png</key><dict>
    <key>frame</key><string>{{20,0},{16,8}}</string>
    <key>offset</key><string>{0,0}</string>
    <key>rotated</key><true/>
    <key>sourceSize</key><string>{16,8}</string>
  </dict>
  <key>trimmed.png</key><dict>
    <key>frame</key><string>{{0,0},{16,8}}</string>
    <key>offset</key><string>{2,-3}</string>
    <key>rotated</key><false/>
    <key>sourceSize</key><string>{24,20}</string>
  </dict>
</dict>
<key>metadata</key><dict>
  <key>format</key><integer>2</integer>
  <key>textureFileName</key><string>sheet.png</string>
</dict>
</dict></plist>)";

// The same two pictures under the other key names. Here textureRect gives the rotated picture's
// area as it lies on the sheet, 8 x 16, while spriteSize keeps the upright 16 x 8.
const char* kFormat3 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>flat.png</key><dict>
    <key>aliases</key><array><string>alias.png</string></array>
    <key>spriteOffset</key><string>{0,0}</string>
    <key>spriteSize</key><string>{16,8}</string>
    <key>spriteSourceSize</key><string>{16,8}</string>
    <key>textureRect</key><string>{{0,0},{16,8}}</string>
    <key>textureRotated</key><false/>
  </dict>
  <key>turned.png</key><dict>
    <key>spriteOffset</key><string>{0,0}</string>
    <key>spriteSize</key><string>{16,8}</string>
    <key>spriteSourceSize</key><string>{16,8}</string>
    <key>textureRect</key><string>{{20,0},{8,16}}</string>
    <key>textureRotated</key><true/>
  </dict>
</dict>
<key>metadata</key><dict>
  <key>format</key><integer>3</integer>
  <key>textureFileName</key><string>sheet.png</string>
</dict>
</dict></plist>)";

}  // namespace

// The parameter is the plist text, so both formats must pass the same checks against the same
// sheet picture.
class SpriteSheetTest : public GpuTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // Puts the picture beside the plist under the name that the plist's metadata gives, and
    // returns the plist's path.
    std::string writeSheet(const char* plist) {
        writePng("sheet.png", 64, 32, sheetPixel);
        std::string file = path("sheet.plist");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before anyone loads it.
        std::ofstream(file) << plist;
        return file;
    }
};

TEST_P(SpriteSheetTest, FramesLoadAndRotatedOnesDrawUpright) {
    std::string plist = writeSheet(GetParam());
    auto* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile(plist));
    SpriteFrame* turned = cache->getSpriteFrameByName("turned.png");
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(turned->isRotated());
    EXPECT_EQ(turned->getOriginalSize(), (Size{16, 8}));

    auto scene = Scene::create();
    for (const char* name : {"flat.png", "turned.png"}) {
        auto s = Sprite::createWithSpriteFrameName(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->getContentSize(), (Size{16, 8})) << name;
        // At four times its size each picture covers 64 x 32 on screen, so a sample 16 either side
        // of the centre falls in the middle of one colour.
        s->setScale(4.f);
        s->setPosition(name[0] == 'f' ? 60.f : 160.f, 100.f);
        scene->addChild(s);
    }
    RefPtr<Image> frame = drawFrame(scene);
    for (float cx : {60.f, 160.f}) {
        // Picture x runs left to right on screen: red then green, whichever way it is stored.
        EXPECT_EQ(at(frame, static_cast<int>(cx) - 16, 100), (Color4B{255, 0, 0, 255})) << cx;
        EXPECT_EQ(at(frame, static_cast<int>(cx) + 16, 100), (Color4B{0, 255, 0, 255})) << cx;
        // The upright picture reaches only 16 above its centre. One drawn still turned would reach
        // 32 and colour this point.
        EXPECT_EQ(at(frame, static_cast<int>(cx), 100 + 20), (Color4B{0, 0, 0, 255})) << cx;
    }
    // Removal goes by the plist's path and takes out the names that came from it.
    cache->removeSpriteFramesFromFile(plist);
    EXPECT_EQ(cache->getSpriteFrameByName("flat.png"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Formats, SpriteSheetTest, ::testing::Values(kFormat2, kFormat3),
                         [](const auto& info) {
                             // Compares the pointers, not the texts, which works because the
                             // parameters are these same two pointers. A third format would need
                             // its own name here, as test names must be unique.
                             return info.param == kFormat2 ? "Format2" : "Format3";
                         });

TEST_F(GpuTest, TrimmedFrameKeepsItsSourceSizeAndOffset) {
    writePng("sheet.png", 64, 32, sheetPixel);
    std::ofstream(path("sheet.plist")) << kFormat2;
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path("sheet.plist")));
    auto s = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), (Size{24, 20}));
    // Centred in 24 x 20, moved by the offset (2, -3).
    EXPECT_FLOAT_EQ(s->getQuad().bl.x, 4.f + 2.f);
    EXPECT_FLOAT_EQ(s->getQuad().bl.y, 6.f - 3.f);
    EXPECT_FLOAT_EQ(s->getQuad().tr.x, 20.f + 2.f);
}

TEST_F(GpuTest, BrokenSheetsAndPicturesAreRefusedWithoutHarm) {
    // Wrong in two ways: the tags are left open, and frames holds a string instead of a
    // dictionary.
    std::ofstream(path("bad.plist")) << "<plist><dict><key>frames</key><string>x</string>";
    std::ofstream(path("bad.png")) << "not a picture";
    auto* frames = SpriteFrameCache::getInstance();
    EXPECT_FALSE(frames->addSpriteFramesWithFile(path("bad.plist")));
    EXPECT_FALSE(frames->addSpriteFramesWithFile(path("missing.plist")));
    EXPECT_EQ(TextureCache::getInstance()->addImage(path("bad.png")), nullptr);
    EXPECT_EQ(Sprite::create(path("missing.png")), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
}

TEST_F(GpuTest, JpegPicturesLoadLikePng) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
    std::string file = path("photo.jpg");
    ASSERT_EQ(IMG_SaveJPG(surface, file.c_str(), 95), 0);
    SDL_FreeSurface(surface);
    auto sprite = Sprite::create(file);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), (Size{24, 16}));
    // JPEG is lossy, so even a single flat colour is compared with a tolerance.
    EXPECT_TRUE(
        near(sprite->getTexture()->getImage()->getPixel(12, 8), Color4B{200, 40, 40, 255}, 6));
}

TEST_F(GpuTest, TextureCacheKeysDropsAndKeepsWhatIsUsed) {
    std::string file = writePng("a.png", 4, 4, [](int, int) { return Color4B{1, 2, 3, 255}; });
    auto* cache = TextureCache::getInstance();
    Texture2D* t = cache->addImage(file);
    ASSERT_NE(t, nullptr);
    // A second load of the same path must give the same texture object, not another copy.
    EXPECT_EQ(cache->addImage(file), t);
    auto photo = Image::create(2, 2);
    Texture2D* keyed = cache->addImage(photo, "photo-key");
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(cache->getTextureForKey("photo-key"), keyed);
    // This sprite is what makes the keyed texture count as used; nothing else holds the one loaded
    // from the file, so t must not be used after the clean-up.
    auto holder = Sprite::createWithTexture(keyed);
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey(file), nullptr);
    EXPECT_EQ(cache->getTextureForKey("photo-key"), keyed);
    // Unlike the clean-up above, removal by key drops the entry even while a sprite uses the
    // texture, and the sprite keeps it.
    EXPECT_TRUE(cache->removeTextureForKey("photo-key"));
    EXPECT_EQ(cache->getTextureForKey("photo-key"), nullptr);
    EXPECT_EQ(holder->getTexture(), keyed);
}

}  // namespace engine::test
