// The server-facing side of GameManager that loads an episode or a stage before its scene.

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "app/StoreKeys.h"
#include "bridge/HostBridge.h"
#include "data/UserInfo.h"
#include "data/UserStage.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/platform/UserDefault.h"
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
    requestedStage = stage;
    landmarkFlag = landmark;
    showProgress(true);
    stageLoad.reset();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    NetworkHandler::getInstance()->sendRequest(ServerCommand::postStageStart(
        stage, landmark, [this](bool success, rapidjson::Document& answer) {
            onStageLoadCompleted(success, answer);
        }));
}

void GameManager::onStageLoadCompleted(bool success, rapidjson::Document& answer) {
    hideProgress();
    if (!success) {
        return;
    }
    UserInfo* user = UserInfo::getInstance();
    if (JsonUtil::getInt(answer, "packet_status", 0) == STATUS_START_REFUSED) {
        user->setUserInfo(answer);
        // The episode scene's m_NextStage = requestedStage goes here once the episode scene
        // has it, so that the map offers the refused stage again.
        changeScene(SCENE_EPISODE, 1, 1);
        return;
    }

    StageLoadInfo info;
    info.stage = requestedStage;
    info.landmark = landmarkFlag;
    info.episode = user->getCurrentEpisode();
    info.sheetPath = StageFiles::patchSheet(info.episode, info.stage, info.landmark);
    info.sheetLoaded =
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(info.sheetPath);

    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(KEY_STAGE_INTERSTITIAL,
                            store->getIntegerForKey(KEY_STAGE_INTERSTITIAL, 0) + 1);
    store->flush();

    rapidjson::Value deploy;
    if (takeObject(answer, "stage_deploy", deploy) &&
        JsonUtil::getInt(deploy, "writedate", 0) > DEPLOY_MIN_WRITEDATE) {
        info.definition = JsonUtil::getStr(deploy, "definition", "");
    }
    if (info.definition.empty()) {
        GameConfig* config = GameConfig::getInstance();
        info.definition =
            info.landmark ? config->getLandMarkInfo(info.stage) : config->getStageInfo(info.stage);
    }

    rapidjson::Value record;
    if (takeObject(answer, "user_stage", record)) {
        info.playCount = JsonUtil::getInt(record, "playcount", 0);
        info.star = JsonUtil::getInt(record, "star", 0);
    } else {
        // A landmark's record is in the landmark list: landmark L is not stage L.
        const UserStage* own =
            info.landmark ? user->getLandmarkStage(info.stage) : user->getUserStage(info.stage);
        if (own) {
            info.playCount = own->playcount;
            info.star = own->star;
        }
    }
    info.playIdx = JsonUtil::getStr(answer, "playidx", "");
    stageLoad = std::move(info);

    user->setUserInfo(answer);
    changeScene(SCENE_STAGE, 1, 1);
}
