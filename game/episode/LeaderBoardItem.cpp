/*
 * Builds a ranking row in two steps: initWithParams lays out the background, badge, name and
 * points, and onInit later adds the photo from the avatar type and address kept as fields. The
 * background belongs to the row itself, while everything else goes into holder, one layer above.
 * onInit needs a row whose initWithParams succeeded, since holder is created there. The medal path
 * and name label are static because LeaderBoard uses them for its podium and the player's own
 * entry.
 */
#include "episode/LeaderBoardItem.h"

#include "data/UserInfo.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "episode/PlayerPhoto.h"
#include "text/StringUtil.h"
#include "ui/ImageManager.h"
#include "ui/TextBox.h"

namespace {

constexpr char ROW[] = "images/panels/cbg_list.png";
constexpr char OWN_ROW[] = "images/panels/cbg_list_me.png";
constexpr char RANK_BADGE[] = "images/panels/icon_rank_bg.png";
constexpr char POINT[] = "images/popup/stage/icon_point.png";
constexpr char PHOTO_FRAME[] = "images/panels/photo_cbg.png";
constexpr char STAND_BY[] = "images/common/icon/profile2.png";
const engine::Color3B NAME_COLOUR{238, 255, 170};

}  // namespace

engine::RefPtr<LeaderBoardItem> LeaderBoardItem::create(const WeeklyRankInfo& info) {
    auto item = engine::makeRef<LeaderBoardItem>();
    return item->initWithParams(info) ? item : nullptr;
}

std::string LeaderBoardItem::medalPath(int place) {
    // The empty result is what tells initWithParams to draw a numbered badge instead. Place 2
    // gives a path ending in icon_rank2.png.
    if (place < 1 || place > 3) {
        return {};
    }
    return "images/popup/stage/icon_rank" + std::to_string(place) + ".png";
}

// The name is shortened before the label is made; width differs by caller, 110 in a row and 160 in
// the player's own entry.
engine::RefPtr<engine::Label> LeaderBoardItem::nameLabel(const std::string& name, float width) {
    auto label = engine::Label::createWithSystemFont(StringUtil::getShortName(name), "", 22.f,
                                                     {width, 50.f}, engine::TextHAlignment::CENTER,
                                                     engine::TextVAlignment::CENTER);
    if (label) {
        label->setColor(NAME_COLOUR);
    }
    return label;
}

bool LeaderBoardItem::initWithParams(const WeeklyRankInfo& info) {
    if (!ListViewItem::init()) {
        return false;
    }
    avatarType = info.avatartype;
    photoUrl = info.photourl;
    // The empty check keeps rows without an id from being marked as the player's when the player
    // has no id either.
    ownRow = !info.useridx.empty() && info.useridx == UserInfo::getInstance()->getUseridx();

    auto background = ImageManager::getSprite(ownRow ? OWN_ROW : ROW);
    // The row takes its size from this picture, so without it creation fails and the ranking list
    // skips the row.
    if (!background) {
        return false;
    }
    background->setAnchorPoint({0.f, 0.f});
    background->setPosition(0.f, 1.f);
    addChild(background, 0, TAG_BACKGROUND);
    setContentSize(background->getContentSize());
    holder = engine::Node::create();
    addChild(holder, 1);

    const std::string medal = medalPath(info.rank);
    auto badge = ImageManager::getSprite(medal.empty() ? RANK_BADGE : medal);
    const float badgeWidth = badge ? badge->getContentSize().width : 0.f;
    // Half the badge's width is taken off so that badges of different widths end at the same x: a
    // width of 30 gives 41 - 15 = 26, with the right edge at 41. Without a badge only the y value
    // is used further down.
    const engine::Vec2 at{41.f - badgeWidth / 2.f, 25.f};
    if (badge) {
        badge->setPosition(at);
        holder->addChild(badge, 1, TAG_BADGE);
    }
    // Medals carry no number. For other places the text box takes the badge's size, so a long rank
    // shrinks to fit within it.
    if (medal.empty() && badge) {
        const engine::Size size = badge->getContentSize();
        auto rank = TextBox::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                    "popup_arial_019", 22, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
        rank->setText(std::to_string(info.rank));
        rank->setPosition(at.x, at.y - 1.f);
        holder->addChild(rank, 1, TAG_RANK);
    }
    if (auto point = ImageManager::getSprite(POINT)) {
        point->setScale(0.7f);
        point->setPosition(118.f, at.y);
        holder->addChild(point);
    }
    if (auto name = nameLabel(info.name, 110.f)) {
        name->setPosition(195.f, at.y + 10.f);
        holder->addChild(name, 0, TAG_NAME);
    }
    auto points = TextBox::create(50, 35, "ui_arial_001", 20, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    points->setText(std::to_string(info.score));
    points->setPosition(195.f, at.y - 11.f);
    holder->addChild(points, 0, TAG_POINTS);
    return true;
}

void LeaderBoardItem::onInit() {
    ListViewItem::onInit();
    auto frame = ImageManager::getSprite(PHOTO_FRAME);
    if (!frame) {
        return;
    }
    // The photo is made at the full size of the frame; the stencil at 0.9 then trims its outer
    // edge.
    const engine::Size f = frame->getContentSize();
    frame->setPosition(70.f, 25.f);
    holder->addChild(frame);
    auto stencil = ImageManager::getSprite(PHOTO_FRAME);
    stencil->setScale(0.9f);
    auto clip = engine::ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.05f);
    // The clip node stands at the frame's own position, which keeps stencil, photo and frame
    // centred on one point.
    clip->setPosition(70.f, 25.f);
    if (auto photo = PlayerPhoto::create(avatarType, photoUrl, STAND_BY, f.width, f.height)) {
        clip->addChild(photo);
    }
    holder->addChild(clip, 0, TAG_PHOTO);
}
