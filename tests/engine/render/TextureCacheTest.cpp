/*
 * Feeds encoded picture bytes to the texture cache and checks when, where and under which key the
 * decoded texture turns up. A request leaves the bytes with a background decode, and its callback
 * and cache entry appear only while a frame runs, so the tests alternate between waiting and
 * running frames. Cancelling a request or resetting the director before delivery must leave the
 * callback uncalled.
 */
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/network/TempDir.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "support/EngineTest.h"

namespace engine::test {

namespace {

// Pictures handed to the cache as encoded bytes, as a download delivers them.
class TextureCacheTest : public EngineTest {
  protected:
    void TearDown() override {
        Graphics::reset();
        EngineTest::TearDown();
    }
    // Encodes through the disk: the picture is saved to one fixed file name in the temporary
    // directory and read back whole. Later calls overwrite the file, which is harmless because the
    // returned vector holds its own bytes.
    std::vector<char> png(int w, int h) {
        RefPtr<Image> image = Image::create(w, h);
        image->fill({10, 20, 30, 255});
        std::string file = (dir / "p.png").string();
        EXPECT_TRUE(image->saveToPng(file));
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Runs frames until no decode is pending, or five seconds.
    void settle() {
        // The deadline turns a decode that never finishes into a failed check in the calling test
        // instead of an endless loop.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (cache()->getPendingDecodeCount() > 0 && std::chrono::steady_clock::now() < end) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static TextureCache* cache() { return TextureCache::getInstance(); }

    TempDir dir;
};

}  // namespace

TEST_F(TextureCacheTest, DecodedPicturesArriveOnTheMainThreadThroughItsQueue) {
    const std::thread::id mainThread = std::this_thread::get_id();
    struct Case {
        const char* name;
        std::vector<char> bytes;
        bool decodes;
    };
    // Half the bytes still begin with a valid PNG signature, so this case fails partway through a
    // real picture, unlike the run of x characters, which fails at the start.
    std::vector<char> broken = png(4, 4);
    broken.resize(broken.size() / 2);
    const Case cases[] = {{"a 40 x 20 photo", png(40, 20), true},
                          {"half a file", broken, false},
                          {"not a picture", std::vector<char>(64, 'x'), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = std::string("photo:") + c.name;
        int calls = 0;
        Texture2D* got = nullptr;
        bool onMain = false;
        // The callback writes to locals of this loop pass by reference, so it has to be delivered
        // by the settle call below, before they go out of scope.
        cache()->addImageAsync(c.bytes, key, [&](Texture2D* texture) {
            ++calls;
            got = texture;
            onMain = std::this_thread::get_id() == mainThread;
        });
        // However fast the worker is, nothing arrives outside a frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(cache()->getTextureForKey(key), nullptr);
        settle();
        ASSERT_EQ(calls, 1);
        EXPECT_TRUE(onMain);
        // A failed decode still reports back exactly once, with null, and the next check then
        // expects the key to stay empty as well.
        EXPECT_EQ(got != nullptr, c.decodes);
        EXPECT_EQ(cache()->getTextureForKey(key), got);
        if (got) {
            EXPECT_EQ(got->getPixelsWide(), 40);
            EXPECT_EQ(got->getPixelsHigh(), 20);
        }
    }
}

TEST_F(TextureCacheTest, ANewDecodeReplacesTheKeyAndACancelledOneIsDropped) {
    Texture2D* first = nullptr;
    cache()->addImageAsync(png(8, 8), "face", [&](Texture2D* t) { first = t; });
    settle();
    ASSERT_NE(first, nullptr);
    RefPtr<Texture2D> held = first;

    bool cancelledCalled = false;
    std::uint64_t id =
        cache()->addImageAsync(png(2, 2), "face", [&](Texture2D*) { cancelledCalled = true; });
    // No frame runs between the request and the cancel, so the pending count has to drop at once.
    // The three pictures are 8, 2 and 16 wide, which lets the width show whose result ended up
    // under the key.
    cache()->cancelDecode(id);
    EXPECT_EQ(cache()->getPendingDecodeCount(), 0u);
    Texture2D* second = nullptr;
    cache()->addImageAsync(png(16, 4), "face", [&](Texture2D* t) { second = t; });
    settle();
    EXPECT_FALSE(cancelledCalled);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPixelsWide(), 16);
    EXPECT_EQ(cache()->getTextureForKey("face"), second);
}

TEST_F(TextureCacheTest, DecodesOutstandingWhenTheDirectorGoesAreDropped) {
    bool called = false;
    cache()->addImageAsync(png(8, 8), "late", [&](Texture2D*) { called = true; });
    Director::reset();
    // The next director's frames never run the old one's work.
    EngineTest::SetUp();
    // Gives the worker time to finish, so that a result wrongly passed to the new director would
    // show up in the frames that follow.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    frames(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(cache()->getTextureForKey("late"), nullptr);
}

}  // namespace engine::test
