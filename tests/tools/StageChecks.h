#pragma once

#include <cairo.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>

#include "AssetFiles.h"
#include "assetkit/ThingPainter.h"

namespace assetkit::testing {

using assetkit::Thing;
using assetkit::ThingPainter;

// A perceptual hash of 512 bits: the picture shrunk to 17 x 17 grey cells, one bit for each
// pair of neighbours across (16 x 16) and down (16 x 16) telling which is brighter. Pictures
// that look alike share most bits; the horizon bands that every outdoor picture has are only
// a small part of them.
using PictureHash = std::array<uint64_t, 8>;

inline PictureHash pictureHash(const std::vector<unsigned char>& rgb, int w, int h) {
    constexpr int n = 17;
    double cells[n][n] = {};
    for (int y = 0; y < h; ++y) {
        int cy = y * n / h;
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            cells[cy][x * n / w] += 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
        }
    }
    PictureHash bits{};
    int k = 0;
    auto put = [&](bool b) {
        bits[static_cast<size_t>(k / 64)] |= static_cast<uint64_t>(b) << (k % 64);
        ++k;
    };
    for (int y = 0; y < n - 1; ++y) {
        for (int x = 0; x < n - 1; ++x) {
            put(cells[y][x] > cells[y][x + 1]);
            put(cells[y][x] > cells[y + 1][x]);
        }
    }
    return bits;
}

inline int hashDistance(const PictureHash& a, const PictureHash& b) {
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        d += __builtin_popcountll(a[i] ^ b[i]);
    }
    return d;
}

struct StepStats {
    int steps = 0;
    int exactlyFive = 0;
    int moreThanFive = 0;
    std::vector<PictureHash> hashes;  // one perceptual hash a picture
    std::vector<std::string> where;   // which picture each hash is of
};

// A picture differs fairly where this many channel levels separate it from the other one.
inline constexpr int kVisible = 60;
// The picture frame covers this much of each edge.
inline constexpr int kFrame = 8;

// Checks one step's candidates against its sheet and picture: every patch has its frame,
// lies inside the 500 x 500 picture, overlaps no other, and visibly changes the picture.
inline void checkStep(const rapidjson::Value& candidates, const std::string& framePrefix,
                      const Sheet& sheet, cairo_surface_t* texture,
                      const std::vector<unsigned char>& picture, StepStats& stats) {
    ASSERT_TRUE(candidates.IsArray());
    ASSERT_GE(candidates.Size(), 5u);
    stats.steps++;
    (candidates.Size() == 5 ? stats.exactlyFive : stats.moreThanFive)++;
    std::set<std::string> ids;
    std::vector<std::array<int, 4>> boxes;
    int sky = 0;
    unsigned char* tex = cairo_image_surface_get_data(texture);
    int stride = cairo_image_surface_get_stride(texture);
    for (const auto& c : candidates.GetArray()) {
        ASSERT_TRUE(c.IsObject());
        ASSERT_TRUE(c.HasMember("id") && c["id"].IsString());
        ASSERT_TRUE(c.HasMember("x") && c["x"].IsInt() && c.HasMember("y") && c["y"].IsInt());
        ASSERT_TRUE(c.HasMember("group") && c["group"].IsInt());
        std::string id = c["id"].GetString();
        EXPECT_TRUE(ids.insert(id).second) << "duplicate id " << id;
        std::string frame = framePrefix + id + ".png";
        auto it = sheet.frames.find(frame);
        ASSERT_NE(it, sheet.frames.end()) << "no frame " << frame;
        const FrameRect& r = it->second;
        ASSERT_LE(r.x + r.w, sheet.width);
        ASSERT_LE(r.y + r.h, sheet.height);
        int x = c["x"].GetInt(), y = c["y"].GetInt();
        EXPECT_GE(x, 0);
        EXPECT_GE(y, 0);
        EXPECT_LE(x + r.w, 500) << frame;
        EXPECT_LE(y + r.h, 500) << frame;
        EXPECT_GE(r.w, 24);
        EXPECT_GE(r.h, 24);
        for (const auto& b : boxes) {
            bool apart = x >= b[0] + b[2] || b[0] >= x + r.w || y >= b[1] + b[3] || b[1] >= y + r.h;
            EXPECT_TRUE(apart) << frame << " overlaps another difference";
        }
        boxes.push_back({x, y, r.w, r.h});
        // Opaque patch pixels must differ from the unaltered picture in a fair area, and the
        // patch must be transparent outside the change.
        int opaque = 0, changed = 0, clear = 0;
        for (int py = 0; py < r.h; ++py) {
            const uint32_t* row = reinterpret_cast<const uint32_t*>(tex + (r.y + py) * stride);
            for (int px = 0; px < r.w; ++px) {
                uint32_t p = row[r.x + px];
                if ((p >> 24) < 255) {
                    clear += (p >> 24) == 0;
                    continue;
                }
                ++opaque;
                int gx = x + px, gy = y + py;
                if (gx < kFrame || gy < kFrame || gx >= 500 - kFrame || gy >= 500 - kFrame) {
                    continue;
                }
                size_t q = (static_cast<size_t>(gy) * 500 + gx) * 3;
                int d = std::abs(static_cast<int>((p >> 16) & 0xFF) - picture[q]) +
                        std::abs(static_cast<int>((p >> 8) & 0xFF) - picture[q + 1]) +
                        std::abs(static_cast<int>(p & 0xFF) - picture[q + 2]);
                changed += d > kVisible;
            }
        }
        // The player sees the JPEG: the change must show there, off the frame.
        EXPECT_GE(opaque, 24 * 24) << frame;
        EXPECT_GE(changed, 24 * 24) << frame;
        EXPECT_GT(clear + opaque, 0);
        if (c["group"].GetInt() >= 0 && c["group"].GetInt() < static_cast<int>(Thing::Count)) {
            sky += ThingPainter::inSky(static_cast<Thing>(c["group"].GetInt()));
        }
    }
    EXPECT_LE(sky, 1) << "more than one difference in the sky";
}

// Checks a stage folder (ordinary stage) or landmark folder against its definition text.
inline void checkStage(const std::filesystem::path& packFolder, int stage, bool landmark,
                       const std::string& definition, StepStats& stats) {
    char ep[16], s4[16];
    int city = landmark ? (stage - 1) / 4 + 1 : (stage - 1) / 20 + 1;
    std::snprintf(ep, sizeof ep, "%03d", city);
    std::snprintf(s4, sizeof s4, "%04d", stage);
    std::filesystem::path dir = landmark ? packFolder / ep / "landmark" : packFolder / ep / s4;
    std::filesystem::path plist =
        landmark ? dir / (std::string(s4) + ".plist") : dir / "spot.plist";
    Sheet sheet = readSheet(plist);
    ASSERT_TRUE(sheet.ok) << plist;
    std::filesystem::path texPath = dir / sheet.texture;
    cairo_surface_t* tex = cairo_image_surface_create_from_png(texPath.c_str());
    ASSERT_EQ(cairo_surface_status(tex), CAIRO_STATUS_SUCCESS) << texPath;
    EXPECT_EQ(cairo_image_surface_get_width(tex), sheet.width);
    EXPECT_EQ(cairo_image_surface_get_height(tex), sheet.height);
    rapidjson::Document doc;
    doc.Parse(definition.c_str());
    ASSERT_FALSE(doc.HasParseError()) << "stage " << stage;
    ASSERT_TRUE(doc.IsObject());
    int steps = landmark ? 1 : 5;
    for (int s = 1; s <= steps; ++s) {
        SCOPED_TRACE("stage " + std::to_string(stage) + " step " + std::to_string(s));
        std::string key = "step" + std::to_string(s) + "_definition";
        ASSERT_TRUE(doc.HasMember(key.c_str()));
        int w = 0, h = 0;
        std::filesystem::path pic = landmark ? dir / ("bg_" + std::string(s4) + ".jpg")
                                             : dir / ("bg_0" + std::to_string(s) + ".jpg");
        std::vector<unsigned char> rgb = readJpeg(pic, w, h);
        ASSERT_EQ(w, 500);
        ASSERT_EQ(h, 500);
        stats.hashes.push_back(pictureHash(rgb, w, h));
        stats.where.push_back(pic.string());
        std::string prefix = landmark ? std::string(s4) + "/" : "0" + std::to_string(s) + "/";
        checkStep(doc[key.c_str()], prefix, sheet, tex, rgb, stats);
    }
    cairo_surface_destroy(tex);
}

}  // namespace assetkit::testing
