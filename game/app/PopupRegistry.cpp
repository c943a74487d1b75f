/*
 * Lists the popups by name, each with a factory that needs no arguments and a note of how it
 * answers the back key. The table is built on first use and stays unchanged; find picks an entry,
 * show puts its popup on the current scene and close starts taking it off. Ordinary popups go
 * through GameManager::showPopup, which tags them and puts them on the popup stack. The progress
 * overlay goes through showProgress and hideProgress instead. A scene must be current before show
 * can do anything.
 */
#include "app/PopupRegistry.h"

#include "account/ChangeNickName.h"
#include "account/ChangeProfile.h"
#include "account/LoginPopup.h"
#include "account/NoticePopup.h"
#include "account/RatePopup.h"
#include "account/SettingPopup.h"
#include "account/SystemPopup.h"
#include "app/GameManager.h"
#include "download/DownloadPopup.h"
#include "download/ProgressPopup.h"
#include "engine/scene/Scene.h"
#include "episode/EpisodeMain.h"
#include "popups/stage/LandMarkStage.h"
#include "popups/stage/OutOfPopup.h"
#include "popups/stage/StageClear.h"
#include "popups/stage/StageComplete.h"
#include "popups/stage/StagePause.h"
#include "popups/stage/StageStart.h"
#include "shop/BlackFridayOffer.h"
#include "shop/DailyStamp.h"
#include "shop/FreeGift.h"
#include "shop/GoldBuyPopup.h"
#include "shop/ItemBuyPopup.h"
#include "shop/ItemGift.h"
#include "shop/ItemUnlock.h"
#include "shop/LifeBuyPopup.h"
#include "shop/OfferPopup.h"
#include "shop/ValentineOffer.h"
#include "shop/XmasOffer.h"
#include "text/LanguagePopup.h"
#include "travel/AllLandMark.h"
#include "travel/CityMap.h"
#include "travel/Departure.h"
#include "travel/LandMarkAchieved.h"
#include "travel/LandMarkReward.h"
#include "travel/PassPort.h"
#include "travel/Ticketing.h"
#include "ui/PopupType.h"

namespace {

using BackKey = PopupEntry::BackKey;

// Wraps a factory for one popup class so that it returns the common base pointer, which lets
// entries of different classes share one table. The factory is copied into the wrapper because it
// is called long after this function has returned. The back key closes the popup unless the caller
// says otherwise.
template <typename Make>
PopupEntry entry(std::string name, Make make, BackKey backKey = BackKey::CLOSES) {
    PopupEntry e;
    e.name = std::move(name);
    e.backKey = backKey;
    e.make = [make]() -> engine::RefPtr<BasePopup> { return make(); };
    return e;
}

// Joins the variant to a common prefix, so "exit" is listed as "SystemPopup.exit". The kind is
// captured by value and picks the popup when it is made; the other two arguments stay empty.
PopupEntry systemPopup(const char* variant, int kind, BackKey backKey = BackKey::CLOSES) {
    return entry(
        std::string("SystemPopup.") + variant, [kind] { return SystemPopup::create(kind, "", {}); },
        backKey);
}

// Building the table creates no popup: each lambda runs only when its entry's make is called. The
// names are what find matches, so each has to be unique, or the later entry could not be found.
std::vector<PopupEntry> makeAll() {
    std::vector<PopupEntry> all = {
        // Connection trouble: only the prompt's own button may move the stalled queue on.
        systemPopup("exit", POPUP_EXIT),
        systemPopup("lost_connect", POPUP_LOST_CONNECT, BackKey::STAYS),
        systemPopup("restart", POPUP_LOST_INTERNET, BackKey::STAYS),
        systemPopup("check_connect", POPUP_INTERNET_CHECK),
        systemPopup("session_error", POPUP_FACEBOOK_SESSION),
        entry("NoticePopup.payment_success",
              [] { return NoticePopup::create(POPUP_PAYMENT_SUCCESS, "", {}); }),
        entry("NoticePopup.payment_failure",
              [] { return NoticePopup::create(POPUP_PAYMENT_FAIL, "", {}); }),
        entry("LoginPopup", [] { return LoginPopup::create(); }),
        entry("DownloadPopup", [] { return DownloadPopup::create(21, false); }),
        entry("StageStart", [] { return StageStart::create(1); }),
        entry("StageComplete", [] { return StageComplete::create(1, false); }),
        entry("StageClear", [] { return StageClear::create(3, false); }),
        entry("StagePause", [] { return StagePause::create(); }),
        entry("OutOfPopup", [] { return OutOfPopup::create(POPUP_TIME_OVER, 1, true); }),
        entry("LandMarkStage", [] { return LandMarkStage::create(1, 1, false); }),
        entry("GoldBuyPopup", [] { return GoldBuyPopup::create(); }),
        entry("ItemBuyPopup", [] { return ItemBuyPopup::create(4); }),
        entry("LifeBuyPopup", [] { return LifeBuyPopup::create(1, false); }),
        entry("OfferPopup", [] { return OfferPopup::create(0); }),
        entry("XmasOffer", [] { return XmasOffer::create(); }),
        entry("ValentineOffer", [] { return ValentineOffer::create(); }),
        entry("BlackFridayOffer", [] { return BlackFridayOffer::create(); }),
        entry("PassPort", [] { return PassPort::create(1, false); }),
        entry("Ticketing", [] { return Ticketing::create(); }),
        entry("Departure", [] { return Departure::create(); }),
        entry("CityMap", [] { return CityMap::create(1); }),
        entry("AllLandMark", [] { return AllLandMark::create(1); }),
        entry("LandMarkAchieved", [] { return LandMarkAchieved::create(1); }),
        entry("LandMarkReward", [] { return LandMarkReward::create(1); }),
        entry("DailyStamp", [] { return DailyStamp::create(); }),
        // The first gift the profile lists, left unclaimed: none listed, none shown.
        entry("ItemGift",
              []() -> engine::RefPtr<ItemGift> {
                  // The list is read when the popup is made, not when the table is built, so gifts
                  // stored since then are seen. With an empty list the factory returns null, and
                  // show passes that on.
                  const std::vector<std::string>& gifts = EpisodeMain::m_AdminGiftList;
                  return gifts.empty() ? nullptr
                                       : ItemGift::create(POPUP_ADMIN_GIFT, gifts.front());
              }),
        entry("FreeGift", [] { return FreeGift::create(); }),
        entry("ItemUnlock", [] { return ItemUnlock::create(); }),
        entry("SettingPopup", [] { return SettingPopup::create(); }),
        entry("ChangeNickName", [] { return ChangeNickName::create(); }),
        entry("ChangeProfile", [] { return ChangeProfile::create(); }),
        entry("RatePopup", [] { return RatePopup::create(); }),
        entry("LanguagePopup", [] { return LanguagePopup::create(); }),
    };
    // Filled in by hand because entry() has no way to set the overlay flag, which sends show and
    // close down their separate path.
    PopupEntry progress;
    progress.name = "ProgressPopup";
    // The back key never reaches the overlay: it is not on the popup stack.
    progress.backKey = BackKey::STAYS;
    progress.overlay = true;
    // show does not call this for an overlay, since showProgress creates its own; it serves
    // callers that use make directly.
    progress.make = [] { return engine::RefPtr<BasePopup>(ProgressPopup::create(false)); };
    all.push_back(std::move(progress));
    return all;
}

}  // namespace

const std::vector<PopupEntry>& PopupRegistry::all() {
    // Built once, on the first call. The vector is const afterwards, so pointers handed out by
    // find stay valid for the rest of the run.
    static const std::vector<PopupEntry> entries = makeAll();
    return entries;
}

// Scans for an exact, case-sensitive match: "SystemPopup.exit" is found, "exit" alone is not. An
// unknown name gives null, which callers have to check before using the entry.
const PopupEntry* PopupRegistry::find(const std::string& name) {
    for (const PopupEntry& e : all()) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

// Returns the popup now on the scene, or null when there is no scene or the factory made nothing.
// The pointer is borrowed, so callers must not delete it.
BasePopup* PopupRegistry::show(const PopupEntry& entry) {
    GameManager* gm = GameManager::getInstance();
    engine::Scene* scene = gm->getCurrentScene();
    if (!scene) {
        return nullptr;
    }
    if (entry.overlay) {
        // showProgress returns nothing, so the overlay is fetched by its fixed tag. If one was up
        // already, showProgress leaves it alone and that one is returned.
        gm->showProgress(false);
        return dynamic_cast<BasePopup*>(scene->getChildByTag(GameManager::PROGRESS_TAG));
    }
    engine::RefPtr<BasePopup> popup = entry.make();
    // Checked before showPopup, so a factory without a popup claims no tag.
    if (!popup) {
        return nullptr;
    }
    gm->showPopup(popup, false);
    // The local reference ends here; from now on the scene keeps the popup alive.
    return popup.get();
}

// For an overlay the popup argument is ignored, as hideProgress finds the node by tag. Otherwise a
// null popup is accepted and does nothing.
void PopupRegistry::close(const PopupEntry& entry, BasePopup* popup) {
    if (entry.overlay) {
        GameManager::getInstance()->hideProgress();
    } else if (popup && !popup->isClosing()) {
        // Reached only while the popup is not closing yet, so calling close twice does not start a
        // second close.
        popup->onClose();
    }
}
