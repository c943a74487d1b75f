/*
 * Builds a lobby seat that first waits and then shows a participant. init lays down the
 * background, a holder with the spinner and the name label. onUpdateInfo later empties the holder,
 * puts ring and photo in it and rewrites the label, while background and label stay in place.
 */
#include "popups/stage/UserItem.h"

#include "app/GameManager.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "popups/stage/ParticipantPhoto.h"
#include "stage/StageUserInfo.h"
#include "text/LanguageManager.h"
#include "text/StringUtil.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteAnimation.h"

namespace {

constexpr char SEAT[] = "images/popup/stage/bg_lobby.png";
constexpr char SPINNER[] = "images/common/loading.png";
constexpr int SPINNER_FRAME = 45;
constexpr int SPINNER_FRAME_TIME = 70;
const engine::Color3B NAME_COLOR{125, 66, 47};
const engine::Color3B MY_RING{23, 14, 86};

}  // namespace

engine::RefPtr<UserItem> UserItem::create() {
    return engine::createWith(&UserItem::init);
}

bool UserItem::init() {
    if (!engine::Node::init()) {
        return false;
    }
    // Places the label 40 above the picture's lower edge: a height of 200 gives y = -60.
    float seatHeight = 0.f;
    if (engine::Node* seat = PopupBuilder::addPicture(this, SEAT, 0.f, 0.f, 0)) {
        seat->setTag(TAG_BACKGROUND);
        seatHeight = seat->getContentSize().height;
    }
    auto box = engine::Node::create();
    box->setTag(TAG_HOLDER);
    addChild(box, 1);
    // A plain pointer; the child list keeps the node alive after box goes out of scope.
    holder = box;
    // Put into the holder so that clearing the holder also removes the spinner when somebody takes
    // the seat.
    if (engine::RefPtr<SpriteAnimation> spinner =
            SpriteAnimation::create(ImageManager::getTexture(SPINNER), SPINNER_FRAME, SPINNER_FRAME,
                                    SPINNER_FRAME_TIME, -1, false, false)) {
        spinner->setPositionY(20.f);
        spinner->setTag(TAG_SPINNER);
        spinner->runAnimation(SpriteAnimation::REPEAT_FOREVER, false, false, 0);
        holder->addChild(spinner);
    }
    engine::RefPtr<engine::Label> name = engine::Label::createWithSystemFont(
        LanguageManager::getInstace()->getText("popup_msg_wait"), "", 20.f, {120.f, 50.f},
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    if (name) {
        name->setMaxLineWidth(120.f);
        name->setColor(NAME_COLOR);
        name->setPosition(0.f, -seatHeight / 2.f + 40.f);
        name->setTag(TAG_LABEL);
        addChild(name, 2);
        label = name;
    }
    return true;
}

void UserItem::onUpdateInfo(const StageUserInfo& info) {
    // Compares the id alone, so a changed name or picture under the same id is not redrawn.
    if (info.useridx == useridx) {
        return;
    }
    holder->removeAllChildren();
    useridx = info.useridx;
    ++builds;
    if (engine::Node* ring = PopupBuilder::addPicture(holder, ParticipantPhoto::RING, 0.f, 20.f)) {
        // The player's own ring gets a different colour to stand out among the seats.
        if (GameManager::isMyEntry(&info)) {
            ring->setColor(MY_RING);
        }
        ring->setTag(TAG_RING);
    }
    if (label) {
        label->setString(StringUtil::getShortName(info.name));
    }
    engine::RefPtr<engine::Node> photo = ParticipantPhoto::create(info, 0.9f);
    // Same height as the ring and the former spinner, so the face appears where the spinner
    // turned.
    photo->setPositionY(20.f);
    photo->setTag(TAG_PHOTO);
    holder->addChild(photo);
}
