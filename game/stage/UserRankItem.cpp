/*
 * Builds one row of the in-stage ranking from a shared StageUserInfo and keeps its find count and
 * rank icon current. Setup picks the artwork by whether the entry is the player's own, then
 * creates the count text and icon that later calls change. Finds reach the row in two ways:
 * updatePoint() replays recorded times against the stage clock, while updateMyPoint() adds one
 * directly. Both raise the point in the shared info, so other holders of that record see the new
 * total.
 */
#include "stage/UserRankItem.h"

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "engine/event/EventDispatcher.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "stage/StageSheet.h"
#include "stage/StageUserInfo.h"
#include "text/StringUtil.h"
#include "ui/CommonUtil.h"
#include "ui/ProfileSprite.h"
#include "ui/TextBox.h"

namespace {

constexpr char RING_IMAGE[] = "images/common/icon/profile_circle.png";
constexpr char PROFILE_IMAGE[] = "images/common/icon/profile2.png";

// Ranks 1 to 3 have their own icons and any other value shares the fourth, so rank 7 gives
// "icon_rank4.png", and so does 0.
std::string rankIconPath(int rank) {
    const int shown = rank >= 1 && rank <= 3 ? rank : 4;
    return "images/popup/stage/icon_rank" + std::to_string(shown) + ".png";
}

}  // namespace

engine::RefPtr<UserRankItem> UserRankItem::create(std::shared_ptr<StageUserInfo> info) {
    auto row = engine::makeRef<UserRankItem>();
    return row->initWithParams(std::move(info)) ? row : nullptr;
}

bool UserRankItem::initWithParams(std::shared_ptr<StageUserInfo> info_) {
    if (!init() || !info_) {
        return false;
    }
    info = std::move(info_);
    setName("rank_" + info->useridx);
    const bool mine = GameManager::isMyEntry(info.get());
    if (auto bg = StageSheet::getSprite(mine ? "images/stage/cbg_rank_me.png"
                                             : "images/stage/cbg_rank.png")) {
        addChild(bg);
    }
    if (auto ring = StageSheet::getSprite(RING_IMAGE)) {
        ring->setPosition(-21.f, 0.f);
        ring->setScale(0.5f);
        ring->setColor(mine ? engine::Color3B{23, 14, 86} : engine::Color3B{255, 255, 255});
        addChild(ring);
    }
    // The ring picture doubles as the clip shape. The photo sits at the ring's position at a scale
    // of 0.49 against 0.5, so it stays just inside the ring that was added before it.
    auto stencil = StageSheet::getSprite(RING_IMAGE);
    auto photo = engine::ClippingNode::create(stencil ? stencil.get() : nullptr);
    photo->setAlphaThreshold(0.05f);
    photo->setPosition(-21.f, 0.f);
    photo->setScale(0.49f);
    engine::RefPtr<engine::Node> face;
    // A chosen avatar wins over a profile picture; the stock image is used when the entry has
    // neither.
    if (info->avatartype != 0) {
        face = StageSheet::getSprite(CommonUtil::getAvatarPath(info->avatartype));
    } else if (!info->picture.empty()) {
        face = ProfileSprite::create(info->picture, PROFILE_IMAGE, 100, 100);
    } else {
        face = StageSheet::getSprite(PROFILE_IMAGE);
    }
    if (face) {
        photo->addChild(face);
    }
    addChild(photo);
    if (auto film = StageSheet::getSprite("images/stage/icon_film.png")) {
        CommonUtil::scaleImage(film, 21.f, 27.f);
        film->setPosition(26.f, 0.f);
        addChild(film);
    }
    // The text has to exist before showPoint(), which writes to it without a check.
    countText = TextBox::create(35, 30, mine ? "popup_arial_008" : "popup_arial_004", 24,
                                ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    countText->setName("count");
    countText->setPosition(53.f, 0.f);
    addChild(countText);
    showPoint();
    rankIcon = StageSheet::getSprite(rankIconPath(1));
    if (rankIcon) {
        rankIcon->setPosition(-55.f, 0.f);
        addChild(rankIcon);
    }
    return true;
}

void UserRankItem::showPoint() {
    countText->setText("x" + std::to_string(info->point));
}

bool UserRankItem::updatePoint(int seconds) {
    if (info->timelist.empty()) {
        return false;
    }
    // The comparison is strict: a find recorded at 12.0 is held back at second 12 and replayed at
    // 13. Only the front entry is looked at, so the list must be in ascending order, and several
    // finds that are due take one call each.
    if (!(StringUtil::getStoF(info->timelist.front()) < static_cast<float>(seconds))) {
        return false;
    }
    info->timelist.erase(info->timelist.begin());
    info->point += 1;
    showPoint();
    // Testing for equality announces the end once, on the find that reaches the full count. The
    // event carries the address of a local, so listeners must read it during the dispatch and not
    // keep it.
    if (info->point == StageUserInfo::FULL_TIMELIST) {
        int stageOver = 1;
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            EVENT_STAGE_COMPLETED, &stageOver);
    }
    return true;
}

// Leaves the recorded times alone and sends no completion event, unlike updatePoint().
void UserRankItem::updateMyPoint() {
    info->point += 1;
    showPoint();
}

void UserRankItem::updateRank(int r) {
    rank = r;
    if (rankIcon) {
        StageSheet::setPicture(rankIcon.get(), rankIconPath(r));
    }
}
