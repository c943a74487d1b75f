// The episode scene's start-of-visit chain and the road from a marker to a stage.

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "app/StoreKeys.h"
#include "bridge/HostBridge.h"
#include "data/UserEpisode.h"
#include "data/UserInfo.h"
#include "data/UserStage.h"
#include "engine/action/Actions.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "episode/EpisodeMain.h"
#include "episode/LeaderBoard.h"
#include "net/StageFiles.h"
#include "shop/IapUtil.h"
#include "ui/BasePopup.h"

namespace {

// Seconds the map rests before the first popup; a visit with a changed landmark waits the longer
// time below.
constexpr float SETTLE_DELAY = 0.2f;
constexpr float LANDMARK_SETTLE_DELAY = 0.8f;
constexpr int LANDMARK_TUTORIAL_STEP = 6;
// Equals 24 cities of 20 stages, so progress at this number means that no stage is left to open.
constexpr int LAST_STAGE = 480;
constexpr int LEADER_BOARD_FROM_STAGE = 6;
// Lives a match takes; with fewer the life shop comes first.
constexpr int LIVES_TO_PLAY = 3;

bool isFile(const std::string& path) {
    return engine::FileUtils::getInstance()->isFileExist(path);
}

}  // namespace

std::string EpisodeMain::getStageFilePath(int stage, bool isLandmark, int episode) {
    // Nothing is put between the folder and the episode code, so the two results must fit together
    // as they are. A landmark is a single file in the shared "landmark" folder, while a stage has
    // a folder of its own.
    const std::string base = StageFiles::packFolder(episode) + StageFiles::episodeCode(episode);
    const std::string code = StageFiles::stageCode(stage);
    return isLandmark ? base + "/landmark/" + code + ".plist" : base + "/" + code + "/spot.plist";
}

bool EpisodeMain::isLandmarkPlayable(int landmark) {
    UserInfo* user = UserInfo::getInstance();
    // Landmarks are numbered through the whole game, five stages to each: landmark 1 needs stages
    // 1 to 5, landmark 6 needs 26 to 30. A missing record counts as not played.
    for (int s = 5 * landmark - 4; s <= 5 * landmark; ++s) {
        const UserStage* record = user->getUserStage(s);
        if (!record || record->star < 3) {
            return false;
        }
    }
    // Zero and negative numbers make the loop look at stage numbers below 1; this test refuses
    // them whatever it found there.
    return landmark >= 1;
}

void EpisodeMain::onStageClickHandler(int stage) {
    // The number travels in the static because onPlayStage takes only the kind; it must be set
    // before that call, which reads and clears it.
    m_PlayedStage = stage;
    onPlayStage(false);
}

void EpisodeMain::onLandMarkStageClickHandler(int landmark) {
    m_PlayedStage = landmark;
    if (isLandmarkPlayable(landmark)) {
        onPlayStage(true);
    } else {
        showTutorial({LANDMARK_TUTORIAL_STEP}, m_PlayedStage);
    }
}

// The chain starts here, once the pointer stands still. popupStep is not reset, so another call
// goes on from the step reached instead of starting over. The product restore is called at once
// and does not wait for the delay.
void EpisodeMain::onStageMoveCompleted() {
    const float delay = visitUpdateLandmark >= 1 ? LANDMARK_SETTLE_DELAY : SETTLE_DELAY;
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this] { onShowPopup({}); })));
    IapUtil::getInstance()->restoreProduct({});
}

void EpisodeMain::showChainPopup(engine::RefPtr<BasePopup> popup) {
    // The callback holds a plain pointer to the scene, so the scene must still exist when the
    // popup closes.
    popup->setCallback([this](Result r) { onShowPopup(r); });
    GameManager::getInstance()->showPopup(popup, false);
}

void EpisodeMain::onShowPopup(Result result) {
    // Steps that show nothing run the next one at once, so a visit with nothing to show
    // walks the whole chain in one call.
    while (popupStep <= LAST_STEP) {
        // The counter moves on before the step runs, so a closing popup resumes after its own
        // step. A popup shown by step 3 leaves popupStep at 4, and its callback begins there.
        const int step = popupStep++;
        if (step == LAST_STEP) {
            finishChain();
            return;
        }
        if (runStep(step, result)) {
            return;
        }
        // A popup's result belongs only to the step right after it. If that step shows nothing,
        // later steps must not take the result for their own.
        result = {};
    }
}

// Picks the popup for one step. Steps 1, 2 and 4 have no case and so show nothing. Flags changed
// in a case stay changed even if the popup turns out to be null.
bool EpisodeMain::runStep(int step, const Result& result) {
    UserInfo* user = UserInfo::getInstance();
    engine::RefPtr<BasePopup> popup;
    switch (step) {
        case 0:
            if (checkInternetConnected() && !m_AdminGiftList.empty()) {
                // Copied before the erase, which would leave a reference to the front element
                // dangling. One descriptor is used up per pass of the chain, even a blank one; the
                // rest wait for a later visit.
                const std::string descriptor = m_AdminGiftList.front();
                m_AdminGiftList.erase(m_AdminGiftList.begin());
                if (!descriptor.empty() && descriptor != " ") {
                    popup = makeItemGift(descriptor);
                }
            }
            break;
        case 3:
            // The stamp needs checkItemUnlock to be true and step 6 needs it false, so a player
            // still due the unlock popup keeps m_DailyGift set for a later visit.
            if (m_DailyGift && checkInternetConnected() && user->checkItemUnlock()) {
                m_DailyGift = false;
                dailyStampShown = true;
                popup = makeDailyStamp();
            }
            break;
        case 5:
            // The flag is set only when an offer is really running, so a visit without one does
            // not use up the single showing.
            if (!m_OpenedOffer && user->getOfferType() >= 1 && user->getOfferSeconds() >= 1) {
                m_OpenedOffer = true;
                popup = makeOffer(user->getOfferType());
            }
            break;
        case 6:
            if (user->getStage() >= 1 && !user->checkItemUnlock()) {
                itemUnlockShown = true;
                popup = makeItemUnlock();
            }
            break;
        case 7:
            // Depends on step 3 of this same visit: the nickname is asked for only after the daily
            // stamp's turn, and only while the name is one of these two.
            if (dailyStampShown &&
                (user->getUserName() == "Me" || user->getUserName() == "Guest")) {
                popup = makeChangeNickName();
            }
            break;
        case 8:
            if (itemUnlockShown) {
                popup = makeChangeProfile();
            }
            break;
        case 9:
            // Looks for the first city in list order with all four landmarks done and no reward
            // hint recorded. City 2 owns landmarks 5 to 8; a missing record or zero stars on one
            // of them rules the city out.
            for (const auto& record : user->getEpisodeList()) {
                const int e = record->getEpisode();
                if (record->getRewardHint() != 0 || e < 1) {
                    continue;
                }
                bool all = true;
                for (int l = 4 * e - 3; l <= 4 * e && all; ++l) {
                    const UserStage* landmark = user->getLandmarkStage(l);
                    all = landmark && landmark->star != 0;
                }
                if (all) {
                    popup = makeAllLandMark(e);
                    break;
                }
            }
            break;
        case 10:
            // Reads what the popup of step 9 closed with, its value being the city to reward. If
            // step 9 showed nothing, the result was cleared and this is skipped.
            if (result.flag && result.value > 0) {
                popup = makeLandMarkReward(result.value);
            }
            break;
        case 11:
            // The progress limit keeps a replay of stage 11 or 20 by a player already past stage
            // 20 from asking. The stored key is only read here.
            if ((visitUpdateStage == 20 || visitUpdateStage == 11) && user->getStage() <= 20 &&
                !engine::UserDefault::getInstance()->getBoolForKey(KEY_RATE_OPEN, false)) {
                popup = makeRatePopup();
            }
            break;
        case 12: {
            const int e = user->getCurrentEpisode();
            if (e >= 2) {
                const std::string stored =
                    engine::UserDefault::getInstance()->getStringForKey(KEY_RESOURCE_VERSION, "");
                // The city's first stage stands for its whole pack: city 3 is checked by stage 41.
                // The first city is not checked in this step.
                const std::string first = getStageFilePath(20 * e - 19, false, e);
                if (!isFile(first) || stored < GameConfig::m_ResourceVersion) {
                    // Stage 0 asks for no particular stage. The popup closes into the next chain
                    // step, not into onStageStart.
                    popup = makeDownload(0, false);
                }
            }
            break;
        }
        case 13: {
            const int landmarkEpisode = user->getPlayLandmarkEpisode();
            // With every stage done, a landmark played in another city leads back to that city's
            // passport. The flag is cleared only when the other conditions hold too.
            if (m_IsPlayLandmark && user->getStage() == LAST_STAGE && landmarkEpisode >= 1 &&
                landmarkEpisode != user->getCurrentEpisode()) {
                m_IsPlayLandmark = false;
                popup = makePassPort(landmarkEpisode, true);
            }
            break;
        }
        default:
            break;
    }
    if (!popup) {
        return false;
    }
    showChainPopup(popup);
    return true;
}

// At most one of the three follow-ups runs, in this order. The flags of those passed over stay
// set, so an out-of-life notice can wait behind a stage to open.
void EpisodeMain::finishChain() {
    if (m_NextStage >= 1) {
        m_PlayedStage = m_NextStage;
        m_NextStage = 0;
        onPlayStage(false);
    } else if (m_OpenRankList && UserInfo::getInstance()->getStage() >= LEADER_BOARD_FROM_STAGE) {
        m_OpenRankList = false;
        if (leaderBoard) {
            leaderBoard->onOpen();
        }
    } else if (m_IsOutofLife) {
        m_IsOutofLife = false;
        showPopupOutOfLife(0, false);
    }
    chainFinished = true;
}

void EpisodeMain::onPlayStage(bool isLandmark) {
    // Taken before the statics are cleared, so that a request is served once and cannot start
    // again on a later visit.
    const int stage = m_PlayedStage;
    m_PlayedStage = 0;
    m_NextStage = 0;
    UserInfo* user = UserInfo::getInstance();
    const int episode = user->getCurrentEpisode();
    // The file is checked before the kind or the lives. After a download onStageStart leads back
    // here, so this check is made again; without a popup the request simply ends.
    if (!isFile(getStageFilePath(stage, isLandmark, episode))) {
        if (auto popup = makeDownload(stage, isLandmark)) {
            popup->setCallback([this](Result r) { onStageStart(r); });
            GameManager::getInstance()->showPopup(popup, false);
        }
        return;
    }
    // Landmarks leave before the life check below, so they can be opened with no lives.
    if (isLandmark) {
        if (auto popup = makeLandMarkStage(episode, stage)) {
            popup->setCallback([this](Result r) { onStageStartCallback(r); });
            GameManager::getInstance()->showPopup(popup, false);
        } else {
            onStageStartCallback({stage, 1, true, {}});
        }
        return;
    }
    // Two lives lead to the shop, three go on to the start popup. Nothing is deducted here.
    if (user->getLife() < LIVES_TO_PLAY) {
        showPopupOutOfLife(stage, false);
        return;
    }
    if (auto popup = makeStageStart(stage)) {
        popup->setCallback([this](Result r) { onStageStartCallback(r); });
        GameManager::getInstance()->showPopup(popup, false);
    } else {
        onStageStartCallback({stage, 0, false, {}});
    }
}

// The stage goes along so that the shop's result can name it again. The chain passes 0 when no
// stage is waiting, and a result with value 0 starts nothing in onStageStart.
void EpisodeMain::showPopupOutOfLife(int stage, bool flag) {
    if (auto popup = makeLifeBuy(stage, flag)) {
        popup->setCallback([this](Result r) { onStageStart(r); });
        GameManager::getInstance()->showPopup(popup, false);
    }
}

void EpisodeMain::onStageStart(Result result) {
    if (result.value <= 0 || !result.flag) {
        return;
    }
    // Back from the download or the life shop: the stage takes the same road as from its
    // marker, so a landmark reaches its own popup and a match checks the lives again.
    m_PlayedStage = result.value;
    // A result with value 7, flag true and extra 1 asks for landmark 7; with extra 0 it asks for
    // stage 7.
    onPlayStage(result.extra != 0);
}

// Here the flag means "landmark", while in onStageStart it means "go on". A value of 0 or less
// leaves the player on the map.
void EpisodeMain::onStageStartCallback(Result result) {
    if (result.value > 0) {
        GameManager::getInstance()->stageLoading(result.value, result.flag);
    }
}
