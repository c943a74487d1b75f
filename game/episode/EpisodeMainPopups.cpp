// The popups of other screens that the episode scene opens. Each returns null until its
// screen exists; the scene then skips the step or the action that would show it.

#include "download/DownloadPopup.h"
#include "episode/EpisodeMain.h"
#include "episode/OfferPanel.h"
#include "popups/stage/LandMarkStage.h"
#include "popups/stage/StageStart.h"
#include "shop/LifeBuyPopup.h"
#include "travel/AllLandMark.h"
#include "travel/CityMap.h"
#include "travel/LandMarkReward.h"
#include "travel/PassPort.h"
#include "tutorial/GameTutorial.h"
#include "ui/BasePopup.h"

engine::RefPtr<BasePopup> EpisodeMain::makeItemGift(const std::string&) {
    return nullptr;
}

engine::RefPtr<BasePopup> EpisodeMain::makeDailyStamp() {
    return nullptr;
}

engine::RefPtr<BasePopup> EpisodeMain::makeOffer(int offerType) {
    return OfferPanel::createOfferPopup(offerType);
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

engine::RefPtr<BasePopup> EpisodeMain::makeAllLandMark(int episode) {
    return AllLandMark::create(episode);
}

engine::RefPtr<BasePopup> EpisodeMain::makeLandMarkReward(int episode) {
    return LandMarkReward::create(episode);
}

engine::RefPtr<BasePopup> EpisodeMain::makeRatePopup() {
    return nullptr;
}

engine::RefPtr<BasePopup> EpisodeMain::makeDownload(int stage, bool isLandmark) {
    return DownloadPopup::create(stage, isLandmark);
}

engine::RefPtr<BasePopup> EpisodeMain::makePassPort(int episode, bool fromLandmark) {
    return PassPort::create(episode, fromLandmark);
}

engine::RefPtr<BasePopup> EpisodeMain::makeCityMap(int episode) {
    return CityMap::create(episode);
}

engine::RefPtr<BasePopup> EpisodeMain::makeSetting() {
    return nullptr;
}

engine::RefPtr<BasePopup> EpisodeMain::makeLifeBuy(int stage, bool flag) {
    return LifeBuyPopup::create(stage, flag);
}

engine::RefPtr<BasePopup> EpisodeMain::makeStageStart(int stage) {
    return StageStart::create(stage);
}

engine::RefPtr<BasePopup> EpisodeMain::makeLandMarkStage(int episode, int landmark) {
    return LandMarkStage::create(episode, landmark, false);
}

engine::RefPtr<engine::Node> EpisodeMain::makeOfferPanel() {
    return OfferPanel::create();
}

engine::RefPtr<engine::Node> EpisodeMain::makeTutorial(const std::vector<int>& steps, int stage) {
    return GameTutorial::create(steps, stage);
}
