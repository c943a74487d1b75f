// The popups of other screens that the episode scene opens. Each returns null until its
// screen exists; the scene then skips the step or the action that would show it.

#include "download/DownloadPopup.h"
#include "episode/EpisodeMain.h"
#include "popups/stage/LandMarkStage.h"
#include "popups/stage/StageStart.h"
#include "ui/BasePopup.h"

engine::RefPtr<BasePopup> EpisodeMain::makeItemGift(const std::string&) {
    return nullptr;
}

engine::RefPtr<BasePopup> EpisodeMain::makeDailyStamp() {
    return nullptr;
}

engine::RefPtr<BasePopup> EpisodeMain::makeOffer(int) {
    return nullptr;
}

engine::RefPtr<BasePopup> EpisodeMain::makeItemUnlock() {
    return nullptr;
}

engine::RefPtr<BasePopup> EpisodeMain::makeChangeNickName() {
    return nullptr;
}

engine::RefPtr<BasePopup> EpisodeMain::makeChangeProfile() {
    return nullptr;
}

engine::RefPtr<BasePopup> EpisodeMain::makeAllLandMark(int) {
    return nullptr;
}

engine::RefPtr<BasePopup> EpisodeMain::makeLandMarkReward(int) {
    return nullptr;
}

engine::RefPtr<BasePopup> EpisodeMain::makeRatePopup() {
    return nullptr;
}

engine::RefPtr<BasePopup> EpisodeMain::makeDownload(int stage, bool isLandmark) {
    return DownloadPopup::create(stage, isLandmark);
}

engine::RefPtr<BasePopup> EpisodeMain::makePassPort(int, bool) {
    return nullptr;
}

engine::RefPtr<BasePopup> EpisodeMain::makeCityMap(int) {
    return nullptr;
}

engine::RefPtr<BasePopup> EpisodeMain::makeSetting() {
    return nullptr;
}

engine::RefPtr<BasePopup> EpisodeMain::makeLifeBuy(int, bool) {
    return nullptr;
}

engine::RefPtr<BasePopup> EpisodeMain::makeStageStart(int stage) {
    return StageStart::create(stage);
}

engine::RefPtr<BasePopup> EpisodeMain::makeLandMarkStage(int episode, int landmark) {
    return LandMarkStage::create(episode, landmark, false);
}

engine::RefPtr<engine::Node> EpisodeMain::makeOfferPanel() {
    return nullptr;
}

engine::RefPtr<engine::Node> EpisodeMain::makeTutorial(const std::vector<int>&, int) {
    return nullptr;
}
