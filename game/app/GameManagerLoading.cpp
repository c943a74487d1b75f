// The server-facing side of GameManager that loads an episode or a stage before its scene.

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "app/StoreKeys.h"
#include "bridge/HostBridge.h"
#include "data/UserInfo.h"
#include "data/UserStage.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/platform/UserDefault.h"
#include "episode/EpisodeMain.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "net/StageFiles.h"

namespace {

// The server's refusal of a stage start.
constexpr int STATUS_START_REFUSED = 200;
// Stage definitions the server wrote before this moment predate the current format.
constexpr int DEPLOY_MIN_WRITEDATE = 1613365541;

// Takes a member out of the answer; true when it was an object.
bool takeObject(rapidjson::Document& answer, const char* name, rapidjson::Value& out) {
    // The member leaves the answer even when it is not an object; only the return value tells the
    // two cases apart. The moved value still lives in the document's allocator, so it must not
    // outlast the answer.
    auto it = answer.FindMember(name);
    if (it == answer.MemberEnd()) {
        return false;
    }
    out = std::move(it->value);
    answer.RemoveMember(it);
    return out.IsObject();
}

}  // namespace

void GameManager::episodeLoading(int episode) {
    showProgress(true);
    // Stored before sending, so getRequestedEpisode() already names the new episode while the
    // request waits.
    requestedEpisode = episode;
    NetworkHandler::getInstance()->sendRequest(
        ServerCommand::getUserEpisode(episode, [this](bool success, rapidjson::Document& answer) {
            onEpisodeLoadCompleted(success, answer);
        }));
}

void GameManager::onEpisodeLoadCompleted(bool success, rapidjson::Document& answer) {
    hideProgress();
    if (!success) {
        return;
    }
    UserInfo* user = UserInfo::getInstance();
    // The gift list, profile and episode data are stored before changeScene, because changeScene
    // builds the map at once. An answer without an "episode" object keeps the episode data as it
    // was.
    UserInfo::setAdminGiftList(answer);
    user->setUserinfoAll(answer);
    if (const rapidjson::Value* episode = JsonUtil::findMember(answer, "episode");
        episode && episode->IsObject()) {
        user->setEpisodeData(*episode);
    }
    changeScene(SCENE_EPISODE, 1, 1);
    fbEventStage(user->getStage());
}

void GameManager::stageLoading(int stage, bool landmark) {
    fbEventPlayCount();
    // The answer handler takes the stage number and the landmark flag from these members, not from
    // the answer, so they must still describe this request when it returns.
    requestedStage = stage;
    landmarkFlag = landmark;
    showProgress(true);
    currentStage = nullptr;
    // Frames of the previous stage are dropped here; the new stage's sheet is added once the start
    // is granted.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    NetworkHandler::getInstance()->sendRequest(ServerCommand::postStageStart(
        stage, landmark, [this](bool success, rapidjson::Document& answer) {
            onStageLoadCompleted(success, answer);
        }));
}

// Turns a granted start into currentStage and opens the stage scene. A failed request leaves
// currentStage null and the present scene in place.
void GameManager::onStageLoadCompleted(bool success, rapidjson::Document& answer) {
    hideProgress();
    if (!success) {
        return;
    }
    UserInfo* user = UserInfo::getInstance();
    if (JsonUtil::getInt(answer, "packet_status", 0) == STATUS_START_REFUSED) {
        // A refusal still carries user data, which is stored before the map is built. This path
        // returns early, so no sheet is loaded, no start is counted and currentStage stays null.
        user->setUserInfo(answer);
        // The map offers the refused stage again at the end of its chain.
        EpisodeMain::m_NextStage = requestedStage;
        changeScene(SCENE_EPISODE, 1, 1);
        return;
    }

    const int episode = user->getCurrentEpisode();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
        StageFiles::patchSheet(episode, requestedStage, landmarkFlag));

    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Counts granted starts across launches: a missing key reads as 0, so the first start stores 1
    // and the next 2. The flush writes the count out before the scene changes.
    store->setIntegerForKey(KEY_STAGE_INTERSTITIAL,
                            store->getIntegerForKey(KEY_STAGE_INTERSTITIAL, 0) + 1);
    store->flush();

    std::string definition;
    rapidjson::Value deploy;
    // The server's definition wins only when it is strictly newer than the limit: a writedate of
    // 1613365541 is passed over, 1613365542 is taken. A missing writedate reads as 0 and is passed
    // over too.
    if (takeObject(answer, "stage_deploy", deploy) &&
        JsonUtil::getInt(deploy, "writedate", 0) > DEPLOY_MIN_WRITEDATE) {
        definition = JsonUtil::getStr(deploy, "definition", "");
    }
    // Covers a missing, outdated or empty server definition alike. The bundled tables give an
    // empty text for an index they do not hold, so the definition can still be empty after this.
    if (definition.empty()) {
        GameConfig* config = GameConfig::getInstance();
        definition = landmarkFlag ? config->getLandMarkInfo(requestedStage)
                                  : config->getStageInfo(requestedStage);
    }

    int playCount = 0;
    int star = 0;
    rapidjson::Value record;
    // The record in the answer is preferred, with 0 for missing fields. Without one the profile's
    // own record is used, and a stage with neither starts at playcount 0 and star 0.
    if (takeObject(answer, "user_stage", record)) {
        playCount = JsonUtil::getInt(record, "playcount", 0);
        star = JsonUtil::getInt(record, "star", 0);
    } else {
        // A landmark's record is in the landmark list: landmark L is not stage L.
        const UserStage* own = landmarkFlag ? user->getLandmarkStage(requestedStage)
                                            : user->getUserStage(requestedStage);
        if (own) {
            playCount = own->playcount;
            star = own->star;
        }
    }
    currentStage = StageInfo::create(requestedStage, definition, 1, landmarkFlag, playCount);
    currentStage->episode = episode;
    currentStage->playIdx = JsonUtil::getStr(answer, "playidx", "");
    currentStage->star = star;

    // takeObject has already removed "stage_deploy" and "user_stage" if they were there, so
    // setUserInfo sees the answer without them. The profile and currentStage are both complete
    // before the stage scene is built.
    user->setUserInfo(answer);
    changeScene(SCENE_STAGE, 1, 1);
}
