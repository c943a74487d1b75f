/*
 * Builds the surroundings in which the episode map can run in a test: picture files, texts and
 * styles, a host that answers whether it is online, and a user profile parsed from JSON. A test
 * first sets a profile through setProfile() or setProgress(), then calls showEpisode(), which puts
 * a fresh map layer on the scene. The user data, the map's statics and the host channel are shared
 * by the whole process, so SetUp() and TearDown() both reset them to keep tests independent of
 * their order.
 */
#include "game/episode/EpisodeFixture.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "app/GameConfig.h"
#include "bridge/HostBridge.h"
#include "bridge/RegistryHostChannel.h"
#include "data/UserInfo.h"
#include "engine/render/Image.h"
#include "episode/EpisodeMain.h"
#include "net/NetworkHandler.h"
#include "text/LanguageManager.h"

namespace fs = std::filesystem;

namespace {

// Path, width and height of the pictures made by addPictures(). The five stage blocks are missing
// here because writeDiamond() draws them with transparent corners, which a plain rectangle would
// not have.
constexpr FixturePicture kEpisodePictures[] = {
    {"images/episode/bg_map.jpg", 960, 640},
    {"images/episode/bg_episode.png", 780, 560},
    {"images/episode/road.png", 250, 120},
    {"images/episode/stage_number.png", 1100, 110},
    {"images/episode/stage_number2.png", 1100, 110},
    {"images/episode/icon_star.png", 24, 24},
    {"images/episode/gift_box.png", 80, 80},
    {"images/episode/landmark_stone.png", 130, 80},
    {"images/episode/landmark_stone_clear.png", 130, 80},
    {"images/episode/landmark_lock.png", 44, 52},
    {"images/episode/landmark_spot.png", 50, 60},
    {"images/episode/landmark_spot_glow.png", 90, 90},
    {"images/episode/pointer_f.png", 64, 130},
    {"images/episode/pointer_me.png", 64, 130},
    {"images/episode/photostroke_friends.png", 58, 58},
    {"images/episode/photostroke_me.png", 58, 58},
    {"images/episode/photo_friends.png", 52, 52},
    {"images/episode/air.png", 120, 80},
    {"images/episode/air_dropshadow.png", 140, 40},
    {"images/episode/air_bg.png", 852, 150},
    {"images/episode/depart.png", 150, 50},
    {"images/episode/icon_arrow.png", 30, 30},
    {"images/episode/coming_soon.png", 200, 90},
    {"images/episode/landmark/1.png", 110, 120},
    {"images/episode/landmark/2.png", 110, 120},
    {"images/episode/landmark/3.png", 110, 120},
    {"images/episode/landmark/4.png", 110, 120},
    {"images/panels/icon_leader.png", 90, 90},
    {"images/panels/icon_map.png", 90, 90},
    {"images/panels/icon_passport.png", 90, 90},
    {"images/panels/btn_option.png", 64, 64},
    {"images/panels/btn_info.png", 26, 26},
    {"images/panels/btn_plus.png", 28, 28},
    {"images/panels/icon_film.png", 40, 40},
    {"images/panels/icon_dia.png", 40, 40},
    {"images/panels/icon_hint.png", 36, 36},
    {"images/panels/cbg_top.png", 172, 46},
    {"images/panels/cbg_rank.png", 300, 640},
    {"images/panels/cbg_last_rank.png", 280, 150},
    {"images/panels/cbg_list.png", 265, 48},
    {"images/panels/cbg_list_me.png", 265, 48},
    {"images/panels/cbg_mylist.png", 280, 50},
    {"images/panels/icon_rank_bg.png", 36, 36},
    {"images/panels/photo_cbg.png", 44, 44},
    {"images/panels/last_photo_cbg.png", 60, 60},
    {"images/common/icon/point.png", 28, 28},
    {"images/common/icon/profile2.png", 100, 100},
    {"images/common/icon/profile_circle.png", 100, 100},
    {"images/common/icon/profile_type1.png", 100, 100},
    {"images/popup/passport/profile_img.png", 100, 100},
    {"images/popup/stage/icon_point.png", 36, 36},
    {"images/popup/stage/icon_rank1.png", 40, 44},
    {"images/popup/stage/icon_rank2.png", 40, 44},
    {"images/popup/stage/icon_rank3.png", 40, 44},
};

constexpr const char* kBlocks[] = {
    "images/episode/stage_yellow.png", "images/episode/stage_green.png",
    "images/episode/stage_pink.png", "images/episode/stage_ogrange.png",
    "images/episode/stage_red.png"};

constexpr char kTexts[] = R"({
  "episode_title_episode": "City %s", "episode_title_001": "New York",
  "episode_title_003": "Paris", "episode_title_024": "Gibraltar",
  "popup_title_departure": "Departure",
  "popup_title_weekly_tournament": "Weekly Tournament",
  "popup_title_weekly_prev_ranking": "Last Week's Top 3"
})";

constexpr char kStyles[] = R"({
  "ui_grobold_001": {"fontname":"GROBOLD","fontsize":36,"fontcolor":"#FFFFFF",
                     "strokesize":3,"strokecolor":"#6B3212"},
  "ui_arial_001": {"fontname":"Arial","fontsize":22,"fontcolor":"#FFFFFF"},
  "ui_arial_003": {"fontname":"Arial","fontsize":20,"fontcolor":"#FFFFFF"},
  "ui_arial_011": {"fontname":"Arial","fontsize":20,"fontcolor":"#FFE4A0",
                   "strokesize":2,"strokecolor":"#6B3212"},
  "ui_arial_012": {"fontname":"Arial","fontsize":20,"fontcolor":"#FFFFFF"},
  "ui_arial_013": {"fontname":"Arial","fontsize":18,"fontcolor":"#FFFFFF"},
  "ui_arial_014": {"fontname":"Arial","fontsize":15,"fontcolor":"#FFE4A0"},
  "popup_arial_019": {"fontname":"Arial","fontsize":22,"fontcolor":"#5F2B11"}
})";

// A slab seen from above: an opaque diamond in a 120 x 100 box, transparent outside it.
void writeDiamond(const fs::path& file, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    constexpr int w = 120;
    constexpr int h = 100;
    // All bytes start at zero, so pixels the loop does not paint stay fully transparent.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Distance of the pixel's middle from the centre, as a share of half the width. The
            // added 0.5 keeps the shape symmetrical, since column 0 and column 119 both give 59.5
            // / 60.
            const float dx = std::abs(x + 0.5f - w / 2.f) / (w / 2.f);
            const float dy = std::abs(y + 0.5f - h / 2.f) / (h / 2.f);
            // The two shares add up to at most 1 inside the diamond. Pixel (60, 50) gives about
            // 0.008 + 0.01 and is painted, while the corner (0, 0) gives about 0.992 + 0.99 and
            // stays clear.
            if (dx + dy <= 1.f) {
                // Rows follow each other without padding, four bytes to a pixel, so pixel (2, 1)
                // starts at byte (120 + 2) x 4 = 488.
                std::uint8_t* p = px.data() + (static_cast<std::size_t>(y) * w + x) * 4;
                p[0] = r;
                p[1] = g;
                p[2] = b;
                p[3] = 255;
            }
        }
    }
    // The folders have to exist before the picture is saved into them.
    fs::create_directories(file.parent_path());
    engine::RefPtr<engine::Image> image = engine::Image::createFromStraightRgba(w, h, px.data());
    // A failed ASSERT returns from this function only. SetUp() goes on with the next block, and
    // the test is still marked as failed.
    ASSERT_TRUE(image->saveToPng(file.string())) << file;
}

}  // namespace

// The base fixture goes first because the picture files are written below its root folder. The
// profile starts out empty, so a test has to set one before it shows the map.
void EpisodeTest::SetUp() {
    UiTest::SetUp();
    addPictures(kEpisodePictures);
    // Gives each block its own colour. The shade runs 0, 40, 80, 120, 160, so red falls from 230
    // to 70 and blue rises from 40 to 200. A seventh block would have shade 240 and push red below
    // zero, where the cast wraps around.
    std::uint8_t shade = 0;
    for (const char* block : kBlocks) {
        writeDiamond(root / block, static_cast<std::uint8_t>(230 - shade), 180,
                     static_cast<std::uint8_t>(40 + shade));
        shade = static_cast<std::uint8_t>(shade + 40);
    }
    useTexts(kTexts, kStyles);
    GameConfig::getInstance()->setEpisodeStage();
    EpisodeMain::resetStatics();
    UserInfo::destroyInstance();

    channel = std::make_shared<RegistryHostChannel>();
    // "()Z" is the JNI signature of a method without arguments that returns a boolean. The handler
    // reads online when it is called, so a test can switch the connection in the middle of a
    // visit.
    channel->add(HOST_CLASS, "checkInternetConnected", "()Z",
                 [this](const std::vector<HostValue>&) { return HostValue{online}; });
    setHostChannel(channel);
}

// The channel goes first because its handler points to this fixture. The user data and the statics
// are dropped after the base teardown, so that whatever it changes in them does not reach the next
// test.
void EpisodeTest::TearDown() {
    setHostChannel(nullptr);
    UiTest::TearDown();
    UserInfo::destroyInstance();
    EpisodeMain::resetStatics();
}

void EpisodeTest::setProfile(const std::string& json) {
    rapidjson::Document doc;
    doc.Parse(json.c_str());
    // A text that does not parse leaves the document null, so this one check catches broken JSON
    // as well as a wrong root type.
    ASSERT_TRUE(doc.IsObject()) << json;
    UserInfo::getInstance()->setUserinfoAll(doc);
}

// Writes the profile as text and hands it to setProfile(). setProgress(1, 3, 3) lists episode 1,
// stages 1 to 3 with three stars each, and 3 as the current stage. The current stage is therefore
// listed with stars too.
void EpisodeTest::setProgress(int episode, int stage, int stars, const std::string& extra) {
    std::string episodes;
    for (int e = 1; e <= episode; ++e) {
        episodes += (e > 1 ? "," : "") + std::string(R"({"episode":)") + std::to_string(e) +
                    R"(,"rewardhint":1})";
    }
    std::string stages;
    for (int s = 1; s <= stage; ++s) {
        stages += (s > 1 ? "," : "") + std::string(R"({"stage":)") + std::to_string(s) +
                  R"(,"star":)" + std::to_string(stars) + "}";
    }
    // The first of repeated keys is the one read, so the extra ones go first.
    const std::string first = extra.empty() ? std::string() : extra.substr(1) + ",";
    setProfile("{" + first +
               R"("useridx":"7","name":"Ana","life":5,"lifemax":20,"coin":50,"hint":2,)"
               R"("stage":)" +
               std::to_string(stage) + R"(,"episodes":[)" + episodes + R"(],"stages":[)" + stages +
               "]}");
}

EpisodeMain* EpisodeTest::showEpisode() {
    // The visit's layer on the fixture's scene, in place of the last one, as a new episode
    // scene would hold it.
    scene->removeChildByTag(GameManager::LAYER_TAG);
    // Held by a reference while it is checked and added. After that the scene keeps it alive, so
    // the returned pointer is good until the next showEpisode() or the teardown.
    engine::RefPtr<EpisodeMain> layer = EpisodeMain::create();
    if (!layer) {
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded by hand and callers get null.
        ADD_FAILURE() << "no episode layer";
        return nullptr;
    }
    scene->addChild(layer, 0, GameManager::LAYER_TAG);
    // Just enough to enter the scene. It stays well below the 0.2 s after which the chain of
    // popups starts, so tests can still change the statics that the chain reads.
    wait(0.02f);
    return layer.get();
}

void EpisodeTest::touchFile(const std::string& path) {
    fs::create_directories((root / path).parent_path());
    // Opening the stream is what creates the file. Nothing is in it, which is enough for checks of
    // whether a picture is there.
    std::ofstream(root / path) << "";
}

void EpisodeTest::tapAt(float x, float y) {
    runner->tap({x, y});
    wait(0.05f);
}
