/*
 * Builds a playable stage from generated files and drives it by touch. writeSheet puts the
 * pictures, a patch texture and its plist on disk, loadStage hands GameManager a server answer
 * made here, and startStage runs frames until play begins. Files and opponents have to be in place
 * before loading; without opponents, loadStage sets an empty list. Finds go from an id through
 * patchPoint to a tap on the runner, while count and queued let a test watch the events and
 * requests that follow.
 */
#include "game/stage/StageFixture.h"

#include <fstream>

#include <rapidjson/document.h>

#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "net/NetworkHandler.h"
#include "net/StageFiles.h"
#include "stage/ScreenMain.h"
#include "stage/StageMain.h"

namespace fs = std::filesystem;

namespace {

void writePatch(const fs::path& file) {
    // Every pixel starts with alpha 0, so whatever the disc does not cover stays transparent.
    std::vector<std::uint8_t> px(StageTest::PATCH * StageTest::PATCH * 4, 0);
    for (int y = 0; y < StageTest::PATCH; ++y) {
        for (int x = 0; x < StageTest::PATCH; ++x) {
            // Distances run from the pixel's middle to the patch's centre at (20, 20). Pixel (2,
            // 2) is 17.5 off both ways: 612.5 is above 256, so it stays clear.
            const float dx = static_cast<float>(x) + 0.5f - 20.f;
            const float dy = static_cast<float>(y) + 0.5f - 20.f;
            if (dx * dx + dy * dy <= 16.f * 16.f) {
                std::uint8_t* p = px.data() + (y * StageTest::PATCH + x) * 4;
                p[0] = 200;
                p[1] = 40;
                p[2] = 90;
                p[3] = 255;
            }
        }
    }
    fs::create_directories(file.parent_path());
    auto image =
        engine::Image::createFromStraightRgba(StageTest::PATCH, StageTest::PATCH, px.data());
    // A fatal assertion leaves only this helper; the caller carries on with the test already
    // marked as failed.
    ASSERT_TRUE(image->saveToPng(file.string()));
}

}  // namespace

void StageTest::SetUp() {
    UiTest::SetUp();
    rapidjson::Document profile;
    profile.Parse(R"({"useridx":"me","name":"Me","stage":10,"hint":3,"life":15,)"
                  R"("episodes":[{"episode":1}]})");
    UserInfo::getInstance()->setUserinfoAll(profile);
    // The mode is static and outlives a test. A PLAY left over from the last one would end
    // startStage's wait before the new stage is in play.
    StageMain::m_GameMode = StageMain::GAME_MODE_IDLE;
}

void StageTest::TearDown() {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The listeners write through plain pointers into counters, which go with the fixture, so they
    // must leave the dispatcher first.
    for (auto* l : listeners) {
        dispatcher->removeEventListener(l);
    }
    // Frame names such as "01/s1_0.png" repeat from test to test; a frame left in the cache would
    // pass for one of the next stage's.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    UiTest::TearDown();
    UserInfo::destroyInstance();
}

std::string StageTest::rowDefinition(int steps) {
    std::string out = "{";
    for (int s = 1; s <= steps; ++s) {
        out += std::string(s > 1 ? "," : "") + "\"step" + std::to_string(s) + "_definition\":[";
        // Patch k lies at (30 + 90k, 60 + 70k), so k = 2 gives (210, 200). The steps exceed the 40
        // of a patch, so no two overlap, and the last ends at (430, 380), inside the 500 x 500
        // picture.
        for (int k = 0; k < 5; ++k) {
            out += std::string(k ? "," : "") + R"({"id":"s)" + std::to_string(s) + "_" +
                   std::to_string(k) + R"(","group":1,"x":)" + std::to_string(30 + 90 * k) +
                   R"(,"y":)" + std::to_string(60 + 70 * k) + "}";
        }
        out += "]";
    }
    return out + "}";
}

std::vector<std::string> StageTest::rowFrames(int steps) {
    std::vector<std::string> out;
    for (int s = 1; s <= steps; ++s) {
        for (int k = 0; k < 5; ++k) {
            // The fixed "0" pads the step to two digits, which holds for steps 1 to 9.
            out.push_back("0" + std::to_string(s) + "/s" + std::to_string(s) + "_" +
                          std::to_string(k) + ".png");
        }
    }
    return out;
}

void StageTest::writeSheet(int stageNumber, bool landmark, const std::vector<std::string>& frames) {
    const fs::path sheet = root / StageFiles::patchSheet(1, stageNumber, landmark);
    const std::string texture = sheet.stem().string() + ".png";
    writePatch(sheet.parent_path() / texture);
    // A landmark has a single picture. Other stages get all five, even if frames names fewer
    // steps.
    for (int step = 1; step <= (landmark ? 1 : 5); ++step) {
        addPicture(StageFiles::stepPicture(1, stageNumber, step, landmark), 500, 500);
    }
    std::ofstream out(sheet);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "<key>frames</key>\n<dict>\n";
    // All names share the one texture and cover it whole, so the disc and its clear corners are
    // the same for every id.
    for (const std::string& name : frames) {
        out << "<key>" << name << "</key>\n<dict>\n"
            << "<key>frame</key><string>{{0,0},{40,40}}</string>\n"
            << "<key>offset</key><string>{0,0}</string>\n"
            << "<key>rotated</key><false/>\n"
            << "<key>sourceColorRect</key><string>{{0,0},{40,40}}</string>\n"
            << "<key>sourceSize</key><string>{40,40}</string>\n</dict>\n";
    }
    out << "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n"
        << "<key>textureFileName</key><string>" << texture << "</string>\n</dict>\n</dict>\n"
        << "</plist>\n";
}

void StageTest::setOpponents(const std::string& userList) {
    rapidjson::Document list;
    list.Parse(userList.c_str());
    GameManager::getInstance()->setMatchUserList(list);
}

void StageTest::startStage(int stageNumber, const std::string& definition, bool landmark) {
    loadStage(stageNumber, definition, landmark);
    ASSERT_TRUE(runUntil([] { return StageMain::m_GameMode == StageMain::GAME_MODE_PLAY; }, 5.f));
}

void StageTest::loadStage(int stageNumber, const std::string& definition, bool landmark) {
    // A list that has been set holds at least the player, so zero means none was set yet.
    // Opponents a test chose earlier are kept.
    if (GameManager::getInstance()->getTotalUserList() == 0) {
        setOpponents("[]");
    }
    GameManager* gm = GameManager::getInstance();
    gm->stageLoading(stageNumber, landmark);
    // Whatever loading has queued is dropped, as the answer is made here. Tests compare queued()
    // with exact lists, which then hold just what came afterwards.
    NetworkHandler::getInstance()->reset();
    rapidjson::Document answer;
    answer.SetObject();
    auto& a = answer.GetAllocator();
    rapidjson::Value deploy(rapidjson::kObjectType);
    deploy.AddMember("writedate", 1700000000, a);
    // The definition travels as a text inside the answer, not as an object. Passing the allocator
    // makes rapidjson copy it.
    deploy.AddMember("definition", rapidjson::Value(definition.c_str(), a), a);
    answer.AddMember("packet_status", 0, a);
    answer.AddMember("playidx", "41", a);
    // AddMember moves deploy and leaves it null, so its own members have to be added before this.
    answer.AddMember("stage_deploy", deploy, a);
    gm->onStageLoadCompleted(true, answer);
    ASSERT_NE(gm->getStageInfo(), nullptr);
    // The stage state exists only once the answer has been handled. The lambda reads the fixture's
    // clock on each call, so a test moves time by changing that field.
    gm->getStageInfo()->setClock([this] { return clock; });
}

bool StageTest::runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame, so one that already holds costs no time, and once
    // more after the last frame.
    for (float t = 0.f; t <= seconds; t += runner->getStep()) {
        if (condition()) {
            return true;
        }
        runner->stepFrames(1);
    }
    return condition();
}

StageMain* StageTest::stage() const {
    engine::Scene* s = GameManager::getInstance()->getCurrentScene();
    // Null without a scene, and also when the scene's tagged layer is not a StageMain, as on the
    // map.
    return s ? dynamic_cast<StageMain*>(s->getChildByTag(GameManager::LAYER_TAG)) : nullptr;
}

ScreenMain* StageTest::screen(bool right) const {
    StageMain* layer = stage();
    return layer ? (right ? layer->getRightScreen() : layer->getLeftScreen()) : nullptr;
}

engine::Vec2 StageTest::patchPoint(bool right, const std::string& id, bool opaque) const {
    ScreenMain* s = screen(right);
    const StageInfo* info = GameManager::getInstance()->getStageInfo();
    // From the definition, not the hit sprite, which goes with the find.
    engine::Vec2 local{0.f, 0.f};
    for (const StageItem& item : info->items) {
        if (item.id == id) {
            // The definition counts y downwards and the node upwards, hence the sign. An item at
            // (30, 60) has its centre at (50, -80). The id must still be open, since items drops
            // each find and an unmatched id leaves local at the origin.
            local = {static_cast<float>(item.x), -static_cast<float>(item.y)};
        }
    }
    // The second offset lies 18 from the centre both ways, about 25.5 in all and so outside the
    // radius of 16.
    const engine::Vec2 offset = opaque ? engine::Vec2{20.f, -20.f} : engine::Vec2{2.f, -38.f};
    return s->convertToWorldSpace(local + offset);
}

void StageTest::findAllInStep() {
    std::vector<std::string> ids;
    // The ids are copied first because each find removes its item from the list being walked.
    for (const StageItem& item : GameManager::getInstance()->getStageInfo()->items) {
        ids.push_back(item.id);
    }
    bool right = false;
    for (const std::string& id : ids) {
        find(id, right);
        right = !right;
    }
}

std::vector<std::string> StageTest::queued() const {
    std::vector<std::string> out;
    for (const auto& r : NetworkHandler::getInstance()->getQueue()) {
        out.push_back(r->getCommand());
    }
    return out;
}

int* StageTest::count(const char* event) {
    // Each number has its own allocation, so the pointer held by the listener and the test stays
    // good when the vector grows.
    counters.push_back(std::make_unique<int>(0));
    int* n = counters.back().get();
    listeners.push_back(
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            event, [n](engine::EventCustom*) { ++*n; }));
    return n;
}

void StageTest::tapNode(engine::Node* node) {
    const engine::Rect box = node->getWorldBoundingBox();
    tap({box.origin.x + box.size.width / 2.f, box.origin.y + box.size.height / 2.f});
}
