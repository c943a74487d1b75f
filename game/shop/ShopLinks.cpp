/*
 * Fills the static slots of StageEconomy with functions that forward to the purchase, popup and ad
 * singletons. It has to run before a stage screen uses those slots. The singletons are fetched at
 * each call, not at install.
 */
#include "shop/ShopLinks.h"

#include "app/GameManager.h"
#include "data/PaymentInfo.h"
#include "popups/stage/StageEconomy.h"
#include "shop/AdsUtil.h"
#include "shop/GoldBuyPopup.h"
#include "shop/IapUtil.h"

void ShopLinks::install() {
    StageEconomy::m_BuyWithGems = [](PaymentInfo* product, std::function<void()> granted) {
        // With a null product nothing is bought and granted is never called, so the caller gets no
        // answer.
        if (product) {
            IapUtil::getInstance()->buyProduct(product->productId, std::move(granted),
                                               IapUtil::PAY_GEMS, 0);
        }
    };
    StageEconomy::m_OpenGemShop = [] {
        GameManager::getInstance()->showPopup(GoldBuyPopup::create(), true);
    };
    StageEconomy::m_IsVideoReady = [](const std::string& placement) {
        return AdsUtil::getInstance()->isReady(placement);
    };
    StageEconomy::m_PlayVideo = [](const std::string& placement,
                                   std::function<void(bool)> rewarded) {
        AdsUtil::getInstance()->showVideo(placement, std::move(rewarded));
    };
    StageEconomy::m_CanPlayStageInterstitial = [] {
        return AdsUtil::getInstance()->canPlayStageInterstitial();
    };
}
