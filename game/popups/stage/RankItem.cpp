/*
 * Builds one ranking row in two steps. Initialisation copies the participant's id, picture and
 * avatar type and lays out the background, rank, stamp, stars, name and points. The face waits
 * until the row first enters the scene, when onEnter makes it from those copies. The row cannot do
 * without its background: if that picture is missing no row is created, while a missing rank icon,
 * stamp or star is just left out.
 */
#include "popups/stage/RankItem.h"

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "popups/stage/ParticipantPhoto.h"
#include "stage/StageUserInfo.h"
#include "text/StringUtil.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/TextBox.h"

namespace {

constexpr int Z_BACKGROUND = 0;
constexpr int Z_PIECE = 1;
const engine::Color3B NAME_COLOR{125, 66, 47};

std::string stampFor(int stars) {
    if (stars >= 3) {
        return "images/popup/stage/stamp_win.png";
    }
    return stars >= 1 ? "images/popup/stage/stamp_clear.png"
                      : "images/popup/stage/stamp_failed.png";
}

}  // namespace

engine::RefPtr<RankItem> RankItem::create(const StageUserInfo& participant, int rank,
                                          bool hideStars) {
    auto row = engine::makeRef<RankItem>();
    return row->initWithParams(participant, rank, hideStars) ? row : nullptr;
}

bool RankItem::initWithParams(const StageUserInfo& participant, int rank, bool hideStars) {
    if (!engine::Node::init()) {
        return false;
    }
    useridx = participant.useridx;
    picture = participant.picture;
    avatartype = participant.avatartype;
    mine = GameManager::isMyEntry(&participant);

    engine::RefPtr<engine::Sprite> bg = ImageManager::getSprite(
        mine ? "images/popup/stage/rank_item_cbg_me.png" : "images/popup/stage/rank_item_cbg.png");
    if (!bg) {
        return false;
    }
    bg->setAnchorPoint({0.f, 0.f});
    bg->setPosition(6.f, 1.f);
    bg->setTag(TAG_BACKGROUND);
    addChild(bg, Z_BACKGROUND);
    const engine::Size size = bg->getContentSize();
    // The background is anchored at its corner and starts at x 6, so the row is wider than the
    // picture by that much: a 200 wide picture gives a row of 206.
    setContentSize({size.width + 6.f, size.height});

    // Ranks 1 to 3 have a picture each. Any other value, 0 included, gets the plain plate with the
    // number written over it.
    if (rank >= 1 && rank <= 3) {
        if (engine::Node* icon = PopupBuilder::addPicture(
                this, "images/popup/stage/icon_rank" + std::to_string(rank) + ".png", 16.f, 13.f,
                Z_PIECE)) {
            icon->setTag(TAG_RANK);
        }
    } else if (engine::Node* icon = PopupBuilder::addPicture(
                   this, "images/popup/stage/icon_rank_bg.png", 16.f, 13.f, Z_PIECE)) {
        icon->setTag(TAG_RANK);
        const engine::Size iconSize = icon->getContentSize();
        if (TextBox* number = PopupBuilder::addText(
                this, static_cast<int>(iconSize.width), static_cast<int>(iconSize.height),
                "popup_arial_014", 22, "", 14.f, 13.f, Z_PIECE + 1)) {
            number->setText(std::to_string(rank));
        }
    }
    // The same count picks the stamp and the number of star icons: 3 or more is a win, 1 or 2 a
    // clear, less a fail. hideStars drops the icons but leaves the stamp.
    const int stars = GameConfig::getStarCount(participant.point);
    if (engine::Node* stamp =
            PopupBuilder::addPicture(this, stampFor(stars), 205.f, 39.f, Z_PIECE)) {
        stamp->setTag(TAG_STAMP);
    }
    if (!hideStars) {
        // Each star more moves the start 8 to the left while the icons stand 15 apart, which keeps
        // the group centred near x 40: one star at 41, two at 33 and 48, three at 25, 40 and 55.
        for (int i = 0; i < stars; ++i) {
            if (engine::Node* star = PopupBuilder::addPicture(
                    this, "images/popup/stage/icon_star.png",
                    static_cast<float>(49 - 8 * stars + 15 * i), 61.f, Z_PIECE)) {
                star->setTag(TAG_STAR + i);
            }
        }
    }
    engine::RefPtr<engine::Label> name = engine::Label::createWithSystemFont(
        StringUtil::getShortName(participant.name), "", 18.f, {130.f, 30.f},
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    if (name) {
        name->setColor(NAME_COLOR);
        name->setPosition(116.f, 47.f);
        name->setTag(TAG_NAME);
        addChild(name, Z_PIECE);
    }
    if (TextBox* points =
            PopupBuilder::addText(this, 105, 45, "popup_arial_004", 24, "", 116.f, 23.f, Z_PIECE)) {
        std::string text;
        StringUtil::formatStr(text, "x %s",
                              StringUtil::getStringToPrice(participant.point).c_str());
        points->setText(text);
        points->addLeftIcon(ImageManager::getSprite("images/common/icon/point.png").get(), 7, 1);
        points->setTag(TAG_POINTS);
    }
    return true;
}

void RankItem::onEnter() {
    engine::Node::onEnter();
    // A node enters again whenever it is put back into a running scene, so the flag keeps the ring
    // and the face from being added twice.
    if (photoAdded) {
        return;
    }
    photoAdded = true;
    if (engine::Node* ring =
            PopupBuilder::addPicture(this, ParticipantPhoto::RING, 45.f, 35.f, Z_PIECE)) {
        // The ring is drawn a little larger than the face, which is clipped by the same picture at
        // 0.5, and one layer below it, so its rim shows around the face.
        ring->setScale(0.55f);
        ring->setTag(TAG_RING);
    }
    // Filled with just the two fields ParticipantPhoto reads; the others keep their defaults.
    StageUserInfo face;
    face.picture = picture;
    face.avatartype = avatartype;
    engine::RefPtr<engine::Node> photo = ParticipantPhoto::create(face, 0.5f);
    photo->setPosition(45.f, 35.f);
    photo->setTag(TAG_PHOTO);
    addChild(photo, Z_PIECE + 1);
}
