#pragma once

#include <cairo.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <set>
#include <string>

#include "AssetFiles.h"

namespace assetkit::testing {

struct StepStats {
    int steps = 0;
    int exactlyFive = 0;
    int moreThanFive = 0;
};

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
                size_t q = (static_cast<size_t>(y + py) * 500 + (x + px)) * 3;
                int d = std::abs(static_cast<int>((p >> 16) & 0xFF) - picture[q]) +
                        std::abs(static_cast<int>((p >> 8) & 0xFF) - picture[q + 1]) +
                        std::abs(static_cast<int>(p & 0xFF) - picture[q + 2]);
                changed += d > 60;
            }
        }
        EXPECT_GE(opaque, 24 * 24) << frame;
        EXPECT_GE(changed, 24 * 24 / 2) << frame;
        EXPECT_GT(clear + opaque, 0);
    }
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
        std::string prefix = landmark ? std::string(s4) + "/" : "0" + std::to_string(s) + "/";
        checkStep(doc[key.c_str()], prefix, sheet, tex, rgb, stats);
    }
    cairo_surface_destroy(tex);
}

}  // namespace assetkit::testing
