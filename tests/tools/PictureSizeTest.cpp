/*
 * Compares the sizes of planned pictures with the ways the screens cut and stretch them. Only the
 * generator's plan is consulted, so no picture has to exist on disk. sizes() turns the plan into a
 * lookup from path to width and height, and each test walks a hand-written table against it. The
 * tables repeat numbers used by the screens, so a changed inset or frame size has to be changed
 * here as well.
 */
#include <gtest/gtest.h>

#include <map>

#include "assetkit/Generator.h"

namespace {

std::map<std::string, std::pair<int, int>> sizes() {
    std::map<std::string, std::pair<int, int>> out;
    // The empty braces ask for a plan with default options.
    assetkit::AssetList plan = assetkit::Generator::plan({});
    for (const auto& s : plan.items()) {
        // Paths act as keys, so if a path were planned twice the later item's size would win.
        out[s.path] = {s.width, s.height};
    }
    return out;
}

}  // namespace

TEST(PictureSizes, NineSlicePicturesAdmitTheInsetsTheScreensUse) {
    // x and y are also the widths of the fixed left and top borders. The right and bottom borders
    // are what the picture has left beyond x + w and y + h.
    struct Use {
        const char* path;
        int x, y, w, h;  // centre rectangle
        int minW, minH;  // the smallest size a screen stretches it to
        int slack = 0;   // corners may overlap this much where two inset sets conflict
    };
    // A path has one row for each way it is cut, and the picture must satisfy all of its rows
    // together. The btn_yellow rows, for example, leave widths from 176 to 232 and heights from 59
    // to 66. A centre height of 0 means no row of pixels stretches, so the whole picture height
    // must fit into minH.
    const Use uses[] = {
        {"images/stage/stage_stroke.png", 20, 20, 60, 60, 510, 510},
        {"images/stage/time_out.png", 95, 95, 10, 10, 640, 640},
        {"images/common/frame/frame_brown.png", 40, 40, 20, 20, 316, 343},
        {"images/common/frame/frame_brown2.png", 40, 40, 20, 20, 817, 505},
        {"images/popup/stage/frame_landmark.png", 40, 40, 20, 20, 532, 427},
        {"images/popup/stage/frame.png", 40, 40, 20, 20, 306, 508},
        {"images/common/cbg/cbg_brown.png", 20, 20, 60, 60, 254, 53},
        // The same panel is also cut with (20,20,60,60), which needs 80 rows.
        {"images/common/cbg/cbg_brown.png", 40, 40, 20, 20, 504, 53, 7},
        {"images/common/cbg/cbg_green.png", 20, 20, 60, 60, 194, 166},
        {"images/popup/stage/contents_cbg.png", 20, 20, 40, 40, 328, 87},
        {"images/popup/stage/contents_cbg.png", 40, 40, 20, 20, 400, 60},
        {"images/popup/stage/cbg_01.png", 20, 20, 60, 60, 581, 273},
        {"images/popup/stage/cbg_02.png", 20, 20, 60, 60, 359, 231},
        {"images/popup/stage/cbg_03.png", 40, 40, 2, 2, 157, 203},
        {"images/popup/stage/cbg_03.png", 40, 41, 2, 0, 751, 82},
        {"images/popup/item/cbg.png", 40, 40, 20, 20, 150, 136},
        {"images/popup/shop/cbg02.png", 40, 70, 20, 5, 144, 317},
        {"images/popup/shop/offer_cbg.png", 95, 45, 10, 10, 509, 275},
        {"images/tutorial/cbg.png", 20, 20, 60, 60, 90, 70},
        {"images/tutorial/cbg.png", 25, 25, 50, 50, 100, 100},
        {"images/common/btn/btn_yellow.png", 20, 20, 60, 39, 226, 66},
        {"images/common/btn/btn_yellow.png", 50, 33, 106, 0, 226, 66},
        {"images/common/btn/btn_yellow.png", 50, 33, 126, 0, 226, 66},
        {"images/common/btn/btn_yellow.png", 100, 33, 6, 0, 226, 66},
        {"images/common/btn/btn_yellow.png", 20, 20, 105, 37, 266, 66},
        {"images/common/btn/btn_blue.png", 50, 33, 106, 0, 266, 66},
        {"images/common/btn/btn_navy.png", 50, 33, 126, 0, 226, 66},
        {"images/common/btn/btn_yb.png", 20, 20, 60, 36, 86, 76},
        {"images/common/btn/btn_yb.png", 20, 20, 60, 60, 246, 76},
        {"images/common/btn/btn_bb.png", 20, 20, 60, 39, 126, 76},
        {"images/common/btn/btn_bb.png", 20, 20, 60, 60, 246, 76},
        {"images/common/btn/btn_nb.png", 20, 20, 60, 60, 246, 76},
        {"images/common/btn/btn_y.png", 40, 27, 20, 0, 184, 54},
        {"images/common/btn/btn_sb.png", 40, 23, 30, 0, 130, 45},
        {"images/common/btn/btn_sy.png", 40, 23, 30, 0, 130, 45},
        {"images/panels/top_bar.png", 4, 10, 2, 62, 640, 82},
        {"images/panels/cbg_top.png", 20, 20, 132, 6, 112, 46},
    };
    auto all = sizes();
    for (const Use& u : uses) {
        SCOPED_TRACE(u.path);
        auto it = all.find(u.path);
        // Fatal because the size is read through the iterator next; a path missing from the plan
        // therefore ends the test, and later rows go unchecked.
        ASSERT_NE(it, all.end());
        auto [w, h] = it->second;
        // The centre rectangle has to lie inside the picture, which sets the smallest size
        // allowed.
        EXPECT_LE(u.x + u.w, w);
        EXPECT_LE(u.y + u.h, h);
        // The fixed corners must fit into the smallest stretched size.
        EXPECT_LE(w - u.w, u.minW);
        // For cbg_brown the slack leaves a single height: one cut needs at least 20 + 60 = 80
        // rows, and the other allows h - 20 <= 53 + 7, so at most 80.
        EXPECT_LE(h - u.h, u.minH + u.slack);
    }
}

TEST(PictureSizes, SheetsAndBarsHaveTheFrameSizesTheScreensCut) {
    // Describes a strip with its frames side by side in one row; a count of 1 stands for a plain
    // picture of exactly that size.
    struct Frame {
        const char* path;
        int frameW, frameH, frames;
    };
    const Frame frames[] = {
        {"images/login/loading.png", 45, 45, 8},
        {"images/common/loading.png", 45, 45, 8},
        {"images/popup/common/btn_bgm.png", 101, 78, 2},
        {"images/popup/common/btn_effect.png", 101, 78, 2},
        {"images/popup/common/btn_vibe.png", 101, 78, 2},
        {"images/episode/stage_number.png", 110, 110, 10},
        {"images/episode/stage_number2.png", 110, 110, 10},
        {"images/stage/time_effect_01.png", 200, 200, 6},
        {"images/stage/time_effect_02.png", 200, 200, 6},
        {"images/episode/air_bg.png", 213, 150, 4},
        {"images/popup/stage/gift_box.png", 157, 203, 2},
        {"images/stage/icon_spot_sprite.png", 54, 56, 6},
        {"images/stage/time_bar.png", 20, 510, 1},
        {"images/stage/score_bar.png", 126, 24, 1},
        {"images/login/bg.jpg", 960, 640, 1},
        {"images/episode/bg_map.jpg", 960, 640, 1},
        {"images/stage/stage_bg.png", 1080, 640, 1},
        {"images/stage/landmark_bg.png", 1080, 640, 1},
        {"images/common/icon/profile_circle.png", 100, 100, 1},
    };
    auto all = sizes();
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.path);
        auto it = all.find(f.path);
        ASSERT_NE(it, all.end());
        // An exact match, not a range as for the insets: eight frames of 45 must be 360 wide,
        // since extra or missing pixels would shift the later frames.
        EXPECT_EQ(it->second.first, f.frameW * f.frames);
        EXPECT_EQ(it->second.second, f.frameH);
    }
}
