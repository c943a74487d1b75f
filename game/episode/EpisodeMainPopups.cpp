// The popups of other screens that the episode scene opens. Each returns null until its
// screen exists; the scene then skips the step or the action that would show it.

#include "account/ChangeNickName.h"
#include "account/ChangeProfile.h"
#include "account/RatePopup.h"
#include "account/SettingPopup.h"
#include "download/DownloadPopup.h"
#include "episode/EpisodeMain.h"
#include "episode/OfferPanel.h"
#include "popups/stage/LandMarkStage.h"
#include "popups/stage/StageStart.h"
#include "shop/DailyStamp.h"
#include "shop/ItemGift.h"
#include "shop/ItemUnlock.h"
#include "shop/LifeBuyPopup.h"
#include "travel/AllLandMark.h"
#include "travel/CityMap.h"
#include "travel/LandMarkReward.h"
#include "travel/PassPort.h"
#include "tutorial/GameTutorial.h"
#include "ui/BasePopup.h"

engine::RefPtr<BasePopup> EpisodeMain::makeItemGift(const std::string& descriptor) {
    // The kind is fixed to the operators' gift; the descriptor is handed on unread, after step 0
    // has sorted out the blank ones.
    return ItemGift::create(POPUP_ADMIN_GIFT, descriptor);
}

engine::RefPtr<BasePopup> EpisodeMain::makeDailyStamp() {
    return DailyStamp::create();
}

engine::RefPtr<BasePopup> EpisodeMain::makeOffer(int offerType) {
    // The offer's popup comes from the same class as the panel that makeOfferPanel puts on the
    // scene.
    return OfferPanel::createOfferPopup(offerType);
}

engine::RefPtr<BasePopup> EpisodeMain::makeItemUnlock() {
    return ItemUnlock::create();
}

engine::RefPtr<BasePopup> EpisodeMain::makeChangeNickName() {
    return ChangeNickName::create();
}

engine::RefPtr<BasePopup> EpisodeMain::makeChangeProfile() {
    return ChangeProfile::create();
}

engine::RefPtr<BasePopup> EpisodeMain::makeAllLandMark(int episode) {
    return AllLandMark::create(episode);
}

engine::RefPtr<BasePopup> EpisodeMain::makeLandMarkReward(int episode) {
    return LandMarkReward::create(episode);
}

engine::RefPtr<BasePopup> EpisodeMain::makeRatePopup() {
    return RatePopup::create();
}

engine::RefPtr<BasePopup> EpisodeMain::makeDownload(int stage, bool isLandmark) {
    // Stage 0 comes from the chain's check of the city's pack; a positive number comes from
    // onPlayStage, which needs that one file.
    return DownloadPopup::create(stage, isLandmark);
}

engine::RefPtr<BasePopup> EpisodeMain::makePassPort(int episode, bool fromLandmark) {
    // The chain passes true for fromLandmark when it leads back to the city of a landmark just
    // played.
    return PassPort::create(episode, fromLandmark);
}

engine::RefPtr<BasePopup> EpisodeMain::makeCityMap(int episode) {
    return CityMap::create(episode);
}

engine::RefPtr<BasePopup> EpisodeMain::makeSetting() {
    return SettingPopup::create();
}

engine::RefPtr<BasePopup> EpisodeMain::makeLifeBuy(int stage, bool flag) {
    // Stage 0 means that no stage is waiting behind the purchase, as at the end of the chain.
    return LifeBuyPopup::create(stage, flag);
}

engine::RefPtr<BasePopup> EpisodeMain::makeStageStart(int stage) {
    return StageStart::create(stage);
}

engine::RefPtr<BasePopup> EpisodeMain::makeLandMarkStage(int episode, int landmark) {
    // The landmark number counts through the whole game, not within the city, although the city is
    // passed as well.
    return LandMarkStage::create(episode, landmark, false);
}

engine::RefPtr<engine::Node> EpisodeMain::makeOfferPanel() {
    return OfferPanel::create();
}

engine::RefPtr<engine::Node> EpisodeMain::makeTutorial(const std::vector<int>& steps, int stage) {
    // Returns a plain node and not a popup, so it cannot be given to showChainPopup and does not
    // close into the chain.
    return GameTutorial::create(steps, stage);
}
