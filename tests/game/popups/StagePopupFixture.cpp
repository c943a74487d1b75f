#include "game/popups/StagePopupFixture.h"

#include <rapidjson/document.h>

#include <fstream>

#include "app/GameConfig.h"
#include "app/SoundManager.h"
#include "data/UserInfo.h"
#include "net/NetworkHandler.h"
#include "popups/stage/StageEconomy.h"
#include "stage/StageInfo.h"
#include "text/LanguageManager.h"

namespace {

// Each row is a path with a width and a height. A popup that starts using another picture needs a
// row here, since SetUp registers just this table on top of what the base fixture provides.
constexpr FixturePicture kStagePictures[] = {
    {"images/common/loading.png", 360, 45},
    {"images/common/btn/btn_orangy.png", 226, 66},
    {"images/common/btn/btn_y.png", 184, 54},
    {"images/common/btn/btn_sb.png", 130, 44},
    {"images/common/btn/btn_sy.png", 130, 44},
    {"images/common/icon/dia_s.png", 28, 28},
    {"images/common/icon/point.png", 28, 28},
    {"images/common/icon/retry.png", 32, 32},
    {"images/common/icon/watch_s.png", 28, 28},
    {"images/common/icon/profile2.png", 100, 100},
    {"images/common/icon/profile_circle.png", 100, 100},
    {"images/common/cbg/cbg_green.png", 100, 100},
    {"images/common/character/completed.png", 200, 170},
    {"images/common/character/failed.png", 180, 155},
    {"images/common/character/default.png", 200, 170},
    {"images/panels/icon_film.png", 40, 40},
    {"images/popup/common/btn_bgm.png", 202, 78},
    {"images/popup/common/btn_effect.png", 202, 78},
    {"images/popup/common/btn_vibe.png", 202, 78},
    {"images/popup/shop/icon_30sec.png", 120, 90},
    {"images/landmark/9.png", 220, 200},
    {"images/landmark/10.png", 220, 200},
    {"images/landmark/11.png", 220, 200},
    {"images/landmark/12.png", 220, 200},
    {"images/popup/stage/frame.png", 100, 100},
    {"images/popup/stage/frame_landmark.png", 100, 100},
    {"images/popup/stage/contents_cbg.png", 80, 80},
    {"images/popup/stage/stage_cbg.png", 370, 460},
    {"images/popup/stage/rank_cbg.png", 280, 440},
    {"images/popup/stage/cbg_lobby.png", 600, 230},
    {"images/popup/stage/bg_lobby.png", 130, 180},
    {"images/popup/stage/number_cbg.png", 180, 110},
    {"images/popup/stage/rank_item_cbg.png", 240, 78},
    {"images/popup/stage/rank_item_cbg_me.png", 240, 78},
    {"images/popup/stage/cbg_landmark.png", 176, 220},
    {"images/popup/stage/cbg_landmark_select.png", 176, 220},
    {"images/popup/stage/cbg_landmark_title.png", 160, 32},
    {"images/popup/stage/rank_line.png", 8, 470},
    {"images/popup/stage/icon_score_bar.png", 6, 40},
    {"images/popup/stage/normal_title.png", 380, 80},
    {"images/popup/stage/normal_title2.png", 560, 80},
    {"images/popup/stage/landmark_title.png", 380, 80},
    {"images/popup/stage/title_bg.png", 400, 74},
    {"images/popup/stage/icon_rank1.png", 40, 44},
    {"images/popup/stage/icon_rank2.png", 40, 44},
    {"images/popup/stage/icon_rank3.png", 40, 44},
    {"images/popup/stage/icon_rank_bg.png", 34, 34},
    {"images/popup/stage/icon_point.png", 36, 36},
    {"images/popup/stage/icon_star.png", 16, 16},
    {"images/popup/stage/icon_film.png", 50, 40},
    {"images/popup/stage/icon_retry.png", 26, 26},
    {"images/popup/stage/icon_spot.png", 80, 80},
    {"images/popup/stage/add_film.png", 40, 40},
    {"images/popup/stage/star_bg.png", 84, 84},
    {"images/popup/stage/complete_star.png", 84, 84},
    {"images/popup/stage/win.png", 420, 110},
    {"images/popup/stage/finish.png", 420, 110},
    {"images/popup/stage/failed.png", 420, 110},
    {"images/popup/stage/stage_success.png", 420, 110},
    {"images/popup/stage/stamp_win.png", 64, 64},
    {"images/popup/stage/stamp_clear.png", 64, 64},
    {"images/popup/stage/stamp_failed.png", 64, 64},
};

// Text ids mapped to short English strings, kept as a raw literal so the JSON quotes need no
// escaping; the sequence of a closing parenthesis and a double quote would end it early. Entries
// with %s have a value filled in, so "Stage %s" with 7 reads "Stage 7".
constexpr char kTexts[] = R"({
  "common_button_play": "Play", "common_button_retry": "Retry", "common_button_quit": "Quit",
  "common_button_good": "Good", "common_button_next": "Next", "common_button_share": "Share",
  "common_button_invite": "Invite", "common_button_watch": "Watch",
  "popup_title_stage": "Stage %s", "popup_title_pause": "Pause",
  "popup_title_timeover": "Time Over", "popup_msg_timeover": "Play on?",
  "popup_txt_play_on_with": "Play on with", "popup_txt_current_gem": "Your gems",
  "popup_title_landmark_play": "Landmark", "popup_msg_landmark_play": "Build %s's landmark!",
  "popup_title_top_tourists": "Top tourists", "popup_msg_connecting": "Connecting...",
  "popup_msg_waiting": "Waiting for players...", "popup_msg_wait": "Waiting",
  "popup_msg_tournament_start": "Starting in", "popup_txt_base_score": "Base",
  "popup_txt_bonus_score": "Bonus", "popup_txt_weekly_score": "Weekly",
  "popup_msg_no_friends_ranking": "No ranking yet", "posting_title_invite": "Come and play",
  "posting_msg_stage_clear": "I cleared a stage!",
  "episode_title_003": "Paris"
})";

// The styles of the stage popups; the message style is not white, so the city's white name
// stands out.
constexpr char kStyles[] = R"({
  "popup_sans_001": {"fontname":"Berlin Sans FB Demi","fontsize":38,"fontcolor":"#FFFFFF",
                     "strokesize":3,"strokecolor":"#7A3A12"},
  "popup_sans_002": {"fontname":"Berlin Sans FB Demi","fontsize":45,"fontcolor":"#FFFFFF",
                     "strokesize":3,"strokecolor":"#8B4A1F"},
  "popup_sans_013": {"fontname":"Berlin Sans FB Demi","fontsize":43,"fontcolor":"#FFFFFF",
                     "strokesize":3,"strokecolor":"#4B2A7A"},
  "popup_arial_003": {"fontname":"Arial","fontsize":30,"fontcolor":"#7D422F"},
  "popup_arial_004": {"fontname":"Arial","fontsize":24,"fontcolor":"#5F2B11"},
  "popup_arial_011": {"fontname":"Arial","fontsize":24,"fontcolor":"#FFE4A0",
                      "strokesize":2,"strokecolor":"#6B3212"},
  "popup_arial_012": {"fontname":"Arial","fontsize":18,"fontcolor":"#FFFFFF",
                      "strokesize":2,"strokecolor":"#8A4B00"},
  "popup_arial_013": {"fontname":"Arial","fontsize":18,"fontcolor":"#FFFFFF"},
  "popup_arial_014": {"fontname":"Arial","fontsize":22,"fontcolor":"#FFFFFF"},
  "btn_sans_001": {"fontname":"Berlin Sans FB Demi","fontsize":35,"fontcolor":"#FFFFFF",
                   "strokesize":2,"strokecolor":"#8A4B00"},
  "btn_sans_002": {"fontname":"Berlin Sans FB Demi","fontsize":38,"fontcolor":"#FFFFFF",
                   "strokesize":2,"strokecolor":"#173E8C"}
})";

}  // namespace

void StagePopupTest::SetUp() {
    // The base fixture comes first, because the calls below add to what it sets up.
    UiTest::SetUp();
    addPictures(kStagePictures);
    useTexts(kTexts, kStyles);
    GameConfig::getInstance()->loadStageTables("", "");
    // Dropping the instance makes the next getInstance build a new object, so switches flipped by
    // an earlier test are not carried over in memory.
    SoundManager::destroyInstance();
    StageEconomy::clear();
}

// Undoes the shared state before the base fixture is taken down. The economy is cleared both here
// and in SetUp, so a test starts empty even if something outside this fixture used it before.
void StagePopupTest::TearDown() {
    StageEconomy::clear();
    UserInfo::destroyInstance();
    SoundManager::destroyInstance();
    UiTest::TearDown();
}

void StagePopupTest::setProfile(const std::string& json) {
    rapidjson::Document doc;
    doc.Parse(json.c_str());
    // Malformed text leaves the document null and a list is not an object, so both stop here with
    // the text printed. The assertion leaves only this helper: the calling test runs on, with the
    // profile unchanged.
    ASSERT_TRUE(doc.IsObject()) << json;
    UserInfo::getInstance()->setUserinfoAll(doc);
}

// Walks the real start path with a made-up server answer, then overwrites the stage state with
// what the caller wants. The order matters: the load is begun, its request dropped, the answer
// handed in, the state adjusted, and the scene replaced last.
void StagePopupTest::loadStage(int stage, const std::string& playIdx,
                               const std::vector<float>& findTimes) {
    GameManager* gm = GameManager::getInstance();
    gm->stageLoading(stage, false);
    // Empties the queue so that the load is completed by the answer handed in below and not by a
    // real one.
    NetworkHandler::getInstance()->reset();
    rapidjson::Document answer;
    // A playIdx of p-9 gives {"packet_status":0,"playidx":"p-9"}. The value is pasted in
    // unescaped, so a quote or backslash in it would break the JSON.
    answer.Parse((R"({"packet_status":0,"playidx":")" + playIdx + "\"}").c_str());
    gm->onStageLoadCompleted(true, answer);
    StageInfo* info = gm->getStageInfo();
    // A failed load ends the helper here, before the null pointer is used and before the scene is
    // replaced.
    ASSERT_NE(info, nullptr);
    // These three lines replace what the load put there, so the find times are exactly the
    // caller's: 25 copies of 30 seconds mean 25 finds, whatever the stage itself contains.
    info->step = StageInfo::STEP_COUNT;
    info->items.clear();
    info->findTimes = findTimes;
    // The new scene is stored in the fixture's member as well as given to the manager, so tests
    // that add nodes through it reach the scene on display.
    scene = engine::Scene::create();
    gm->changeScene(scene, SCENE_EPISODE);
    wait(0.1f);
    // A second reset, after the scene has had time to enter, so that a later look at the queue
    // finds only what the popup under test has sent.
    NetworkHandler::getInstance()->reset();
}

void StagePopupTest::tapNode(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    // A node's position is relative to its parent, so the parent does the conversion. With an
    // unscaled, unrotated parent whose origin is at (400, 300), a toggle at (-120, 35) is tapped
    // at (280, 335). The node must already have a parent, which is not checked.
    runner->tap(node->getParent()->convertToWorldSpace(node->getPosition()));
}
