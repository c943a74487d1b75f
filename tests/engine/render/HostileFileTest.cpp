// Files from packs, servers and disks that claim more than they should are refused before
// they cost time or memory.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "engine/network/TempDir.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "support/EngineTest.h"

namespace engine::test {

namespace {

// Works through the bits one at a time, lowest first. 0u - (crc & 1u) is all ones when the low bit
// is set and zero otherwise, so the polynomial is applied without a branch. The final inversion is
// left to the caller.
std::uint32_t crc32(const std::uint8_t* p, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return crc;
}

// PNG numbers have their highest byte first: 16384 becomes 00 00 40 00.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> s));
    }
}

// Appends one PNG chunk: length, type, data, checksum. The length counts only the data, while the
// checksum covers type and data together, which is why both are joined in body first. type must
// have at least four characters.
void chunk(std::vector<std::uint8_t>& out, const char* type,
           const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

// A PNG whose header (with a correct checksum) claims width x height, followed by `payload`
// bytes of picture data: the shape of a small file that would decode to gigabytes.
std::vector<std::uint8_t> claimingPng(std::uint32_t width, std::uint32_t height,
                                      std::size_t payload) {
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    put32(ihdr, width);
    put32(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    chunk(png, "IHDR", ihdr);
    // A stored (uncompressed) deflate stream start, then zeros.
    std::vector<std::uint8_t> idat{0x78, 0x01};
    // payload includes the two bytes above, so it should be at least 2. The zeros do not form a
    // full picture; only the header has to be believable.
    idat.resize(payload, 0);
    chunk(png, "IDAT", idat);
    chunk(png, "IEND", {});
    return png;
}

// Builds a JPEG with a frame header but no picture data. Segment lengths include their own two
// bytes: 4 for APP0, 11 for the frame header. Height comes before width, each in 16 bits with the
// high byte first, so 40000 is stored as 9C 40 and sides above 65535 do not fit.
std::vector<std::uint8_t> claimingJpeg(int width, int height) {
    return {0xFF,
            0xD8,
            0xFF,
            0xE0,
            0x00,
            0x04,
            0x00,
            0x00,  // SOI, a short APP0
            0xFF,
            0xC0,
            0x00,
            0x0B,
            0x08,  // SOF0, 8-bit
            static_cast<std::uint8_t>(height >> 8),
            static_cast<std::uint8_t>(height),
            static_cast<std::uint8_t>(width >> 8),
            static_cast<std::uint8_t>(width),
            0x01,
            0x01,
            0x11,
            0x00,
            0xFF,
            0xD9};
}

class HostileFileTest : public EngineTest {
  protected:
    // The texture side is a static setting shared by all tests, so it goes back to 0 here; a cap
    // left behind would make later tests refuse their pictures.
    void TearDown() override {
        ImageCodec::setMaxTextureSide(0);
        Graphics::reset();
        EngineTest::TearDown();
    }
    // Returns the full path. A second call with the same name replaces the file, which the loops
    // below rely on.
    std::string write(const std::string& name, const std::string& bytes) {
        std::string file = (dir / name).string();
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    TempDir dir;
};

}  // namespace

TEST_F(HostileFileTest, APictureClaimingMoreThanTheCapsIsRefusedFromItsHeader) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int width, height;
    };
    // At four bytes a pixel the first would take 16384 * 16384 * 4 bytes, exactly 1 GiB. The
    // second has the largest width a signed 32-bit int can hold, so width times four overflows
    // one. The third claims 1.6 billion pixels in a few bytes.
    const std::array<Case, 3> cases{{
        {"png 16384 square, 1 MB", claimingPng(16384, 16384, 1 << 20), 16384, 16384},
        {"png one endless row", claimingPng(0x7fffffff, 1, 64), 0x7fffffff, 1},
        {"jpeg 40000 x 40000", claimingJpeg(40000, 40000), 40000, 40000},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageCodec::Header h = ImageCodec::readHeader(c.bytes.data(), c.bytes.size());
        // The header must be recognised and its sizes read correctly; otherwise the refusals below
        // could come from a parse error instead of the limits.
        EXPECT_NE(h.format, ImageCodec::Format::Unknown);
        EXPECT_EQ(h.width, c.width);
        EXPECT_EQ(h.height, c.height);
        EXPECT_FALSE(ImageCodec::withinLimits(h, ImageCodec::getDefaultLimits()));
        // Loading from memory and from a file must both apply the limits.
        EXPECT_EQ(Image::createFromMemory(c.bytes.data(), c.bytes.size()), nullptr);
        std::string file = write("claim.bin", std::string(c.bytes.begin(), c.bytes.end()));
        EXPECT_EQ(Image::createFromFile(file), nullptr);
    }
}

TEST_F(HostileFileTest, TheGpuTextureSideLowersTheCap) {
    RefPtr<Image> wide = Image::create(100, 10);
    ASSERT_TRUE(wide);
    std::string file = (dir / "wide.png").string();
    ASSERT_TRUE(wide->saveToPng(file));
    // Loads under the default cap, so the refusal that follows is due to the lower texture side
    // alone.
    EXPECT_TRUE(Image::createFromFile(file));
    ImageCodec::setMaxTextureSide(64);
    EXPECT_FALSE(Image::createFromFile(file));
    // The cap is inclusive: a width of 100 passes a side of 100, while 64 refused it.
    ImageCodec::setMaxTextureSide(100);
    RefPtr<Image> back = Image::createFromFile(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getWidth(), 100);
    EXPECT_EQ(back->getHeight(), 10);
}

TEST_F(HostileFileTest, PicturesWithinTheCapsRoundTrip) {
    RefPtr<Image> image = Image::create(3, 2);
    ASSERT_TRUE(image);
    // The marked pixels lie in opposite corners, so swapped rows or columns would show. One is
    // opaque, one half transparent, and the unset pixel checked at the end must stay fully clear.
    image->setPixel(0, 0, {255, 0, 0, 255});
    image->setPixel(2, 1, {0, 0, 128, 128});
    std::string file = (dir / "small.png").string();
    ASSERT_TRUE(image->saveToPng(file));
    RefPtr<Image> back = Image::createFromFile(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getPixel(0, 0), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(back->getPixel(2, 1), (Color4B{0, 0, 128, 128}));
    EXPECT_EQ(back->getPixel(1, 0), (Color4B{0, 0, 0, 0}));
}

TEST_F(HostileFileTest, SpriteSheetsPastTheSizeOrDepthCapsAreRefusedUnparsed) {
    const std::string frame =
        "<key>a.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
        "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
        "<key>sourceSize</key><string>{4,4}</string></dict>";
    // Wraps the given frames in a complete sheet, so the cases differ only in what stands inside
    // the frames dictionary.
    auto sheet = [&](const std::string& frames) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames"
               "</key><dict>" +
               frames +
               "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
               "</dict></dict></plist>";
    };
    // 200,000 tags of seven characters make 1.4 MB, far less than the 9 MB case, so the two cases
    // test depth and size separately.
    std::string deep;
    for (int i = 0; i < 200000; ++i) {
        deep += "<array>";
    }
    std::string padded = frame;
    // Comments mean nothing to the parser, so this sheet describes the same frame as the ordinary
    // one and differs only in size. The loop stops at or just past 9 * 1024 * 1024 bytes.
    while (padded.size() < (9u << 20)) {
        padded += "<!-- padding padding padding padding padding padding padding padding -->";
    }
    struct Case {
        const char* name;
        std::string text;
        bool loads;
    };
    const std::array<Case, 4> cases{{
        {"an ordinary sheet", sheet(frame), true},
        {"200,000 levels deep, 1.4 MB", sheet("<key>x</key>" + deep), false},
        {"9 MB", sheet(padded), false},
        {"binary", "bplist00" + std::string(64, '\0'), false},
    }};
    // Supplies the picture for both ways of loading: as a texture for the data call and as a saved
    // PNG for the file call. At 16 x 16 it has room for the 4 x 4 frame.
    RefPtr<Texture2D> texture = Texture2D::create(16, 16);
    std::string picture = (dir / "sheet.png").string();
    ASSERT_TRUE(texture->getImage()->saveToPng(picture));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* frames = SpriteFrameCache::getInstance();
        EXPECT_EQ(frames->addSpriteFramesWithData(c.text, texture.get(), c.name), c.loads);
        // Empties the shared cache between the two loads; otherwise a.png from the first could
        // satisfy the lookup after the second.
        frames->removeSpriteFrames();
        std::string file = write("sheet.plist", c.text);
        EXPECT_EQ(frames->addSpriteFramesWithFile(file, picture), c.loads);
        EXPECT_EQ(frames->getSpriteFrameByName("a.png") != nullptr, c.loads);
        // Leaves nothing for the next case, where a stale a.png would look like a refused sheet
        // that had loaded.
        frames->removeSpriteFrames();
    }
}

}  // namespace engine::test
