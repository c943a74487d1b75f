/*
 * Asks for a rating and remembers the answer in the user defaults. initWithParams() stacks the
 * frame, the panel, a star clipped to a panel-shaped area, and the texts and buttons. Review and
 * later each write their own flag before closing, while the X button closes without storing
 * anything, so it leaves no trace of the question having been asked.
 */
#include "account/RatePopup.h"

#include "app/GameConfig.h"
#include "app/StoreKeys.h"
#include "bridge/HostBridge.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/platform/UserDefault.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown.png";
constexpr char PANEL[] = "images/common/cbg/cbg_brown.png";
constexpr char STAR[] = "images/common/character/star.png";
constexpr char LATER_BUTTON[] = "images/common/btn/btn_navy.png";
constexpr char REVIEW_BUTTON[] = "images/common/btn/btn_yellow.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect PANEL_INSETS{20.f, 20.f, 60.f, 60.f};
const engine::Rect BUTTON_INSETS{50.f, 33.f, 126.f, 0.f};
constexpr float CLIP_ALPHA_THRESHOLD = 0.05f;

}  // namespace

engine::RefPtr<RatePopup> RatePopup::create() {
    return engine::createWith(&RatePopup::initWithParams);
}

bool RatePopup::initWithParams() {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    engine::Node* c = getContent();
    PopupBuilder::addNineSlice(c, FRAME, FRAME_INSETS, 525.f, 456.f, 0.f, 1.f, 0)
        ->setTag(TAG_FRAME);
    PopupBuilder::addNineSlice(c, PANEL, PANEL_INSETS, 477.f, 142.f, 0.f, 49.f, 1)
        ->setTag(TAG_PANEL);
    if (TextBox* title = PopupBuilder::addText(c, 480, 50, "popup_sans_002", 45,
                                               "popup_title_havingfun", 0.f, 173.f, 3)) {
        title->setTag(TAG_TITLE);
    }
    if (TextBox* message = PopupBuilder::addText(c, 480, 88, "popup_arial_011", 24,
                                                 "popup_msg_giveusrate", 0.f, -78.f, 3)) {
        message->setTag(TAG_MESSAGE);
    }
    // The stencil uses the panel's picture but is 20 wider, 24 taller and 14 higher than the
    // visible panel (497 x 166 at y 63 against 477 x 142 at y 49), so the star may reach a little
    // beyond the panel's upper edge before it is cut.
    auto stencil = PopupBuilder::nineSlice(PANEL, PANEL_INSETS, 497.f, 166.f);
    stencil->setPosition(0.f, 63.f);
    if (auto clipping = engine::ClippingNode::create(stencil)) {
        clipping->setAlphaThreshold(CLIP_ALPHA_THRESHOLD);
        clipping->setPosition(0.f, 0.f);
        PopupBuilder::addPicture(clipping, STAR, 0.f, 53.f);
        // Depth 2 puts the star over the panel (1) and under the texts and buttons (3).
        c->addChild(clipping, 2, TAG_CLIP);
    }
    if (SpriteButton* later = PopupBuilder::addTextButton(
            c, LATER_BUTTON, BUTTON_INSETS, 226.f, 66.f, "btn_sans_003", 35, "common_button_Later",
            115.f, -169.f, [this] { onLaterHandler(); }, 3)) {
        later->setTag(TAG_LATER);
    }
    if (SpriteButton* review = PopupBuilder::addTextButton(
            c, REVIEW_BUTTON, BUTTON_INSETS, 226.f, 66.f, "btn_sans_001", 35,
            "common_button_review", -115.f, -169.f, [this] { onRateHandler(); }, 3)) {
        review->setTag(TAG_REVIEW);
    }
    if (SpriteButton* close = PopupBuilder::addPictureButton(
            c, CLOSE_BUTTON, 249.f, 215.f, [this] { onClose(); }, 3)) {
        close->setTag(TAG_CLOSE);
    }
    return true;
}

void RatePopup::onRateHandler() {
    // The host's own review prompt is preferred where it is available; otherwise the review page
    // is opened.
    if (isDisplayRequestReview()) {
        requestReview();
    } else {
        openReviewPage();
    }
    auto* store = engine::UserDefault::getInstance();
    // Records that the player chose to review, not that a review was written: neither call above
    // reports a result here. The key is fixed, so the flag does not depend on the app version.
    store->setBoolForKey(KEY_RATE_OPEN, true);
    store->flush();
    onClose();
}

void RatePopup::onLaterHandler() {
    // The version string itself is the key. With version "1.2.0", the flag is stored under
    // "1.2.0", and a later "1.3.0" starts without one. An empty version would give an empty key,
    // so nothing is stored then, but the popup still closes.
    if (!GameConfig::m_Version.empty()) {
        auto* store = engine::UserDefault::getInstance();
        store->setBoolForKey(GameConfig::m_Version, true);
        store->flush();
    }
    onClose();
}

SpriteButton* RatePopup::getButton(int tag) const {
    return dynamic_cast<SpriteButton*>(getContentByTag(tag));
}
