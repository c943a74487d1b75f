/*
 * Lays out the popup shown before a landmark stage and reports whether Play was chosen.
 * Initialisation stores the episode and landmark before adding the message and the cards, since
 * both read those fields. A card shows its picture and name once the player has a star there, and
 * a spot icon until then. Pieces are tagged on the content node, and the getters find them again
 * by tag instead of keeping pointers.
 */
#include "popups/stage/LandMarkStage.h"

#include <rapidjson/document.h>

#include "app/GameConfig.h"
#include "data/UserInfo.h"
#include "engine/nodes/Sprite.h"
#include "net/JsonUtil.h"
#include "popups/stage/FramePoint.h"
#include "popups/stage/StageButton.h"
#include "text/LanguageManager.h"
#include "text/StringUtil.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/RichTextBox.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/popup/stage/frame_landmark.png";
constexpr char TITLE_PLATE[] = "images/popup/stage/title_bg.png";
constexpr char CARD[] = "images/popup/stage/cbg_landmark.png";
constexpr char CARD_SELECTED[] = "images/popup/stage/cbg_landmark_select.png";
constexpr char SPOT[] = "images/popup/stage/icon_spot.png";
constexpr char NAME_PLATE[] = "images/popup/stage/cbg_landmark_title.png";
constexpr char PLAY_BUTTON[] = "images/common/btn/btn_yellow.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
constexpr char FALLBACK_NAME[] = "Landmark";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect PLAY_INSETS{20.f, 20.f, 60.f, 39.f};
// With four cards the x positions are 195, 385, 575 and 765 from the frame's left edge, which
// centres the row on 480.
constexpr float CARD_LEFT = 195.f;
constexpr float CARD_STEP = 190.f;
constexpr int WHITE = 0xFFFFFF;

// Red sits in the lowest byte, so 0x0000FF unpacks to red, not blue. White is the same in either
// order.
engine::Color3B colorOf(int packed) {
    return {static_cast<std::uint8_t>(packed & 0xFF),
            static_cast<std::uint8_t>((packed >> 8) & 0xFF),
            static_cast<std::uint8_t>((packed >> 16) & 0xFF)};
}

}  // namespace

engine::RefPtr<LandMarkStage> LandMarkStage::create(int episode, int landmark, bool allLandmarks) {
    return engine::createWith(&LandMarkStage::initWithParams, episode, landmark, allLandmarks);
}

std::string LandMarkStage::getLandMarkName(int n) {
    const std::string info = GameConfig::getInstance()->getLandMarkInfo(n);
    if (info.empty()) {
        return "";
    }
    rapidjson::Document doc;
    // Text that does not parse, or whose root is not an object, is treated like a missing
    // definition: the name comes back empty and addCard uses its fallback.
    if (!JsonUtil::parse(doc, info) || !doc.IsObject()) {
        return "";
    }
    std::string name = JsonUtil::getStr(doc, LanguageManager::getInstace()->languageCode, "");
    if (name.empty()) {
        name = JsonUtil::getStr(doc, "en", "");
    }
    return name;
}

bool LandMarkStage::initWithParams(int cityEpisode, int playLandmark, bool) {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    episode = cityEpisode;
    landmark = playLandmark;
    engine::Node* c = getContent();
    // The point 480, 344 from the top left becomes 0, -24 from the centre: 480 - 960 / 2 and 640 /
    // 2 - 344.
    const engine::Vec2 frame = FramePoint::fromTopLeft(480.f, 344.f);
    PopupBuilder::addNineSlice(c, FRAME, FRAME_INSETS, 811.f, 456.f, frame.x, frame.y)
        ->setTag(TAG_FRAME);
    const engine::Vec2 plate = FramePoint::fromTopLeft(480.f, 112.f);
    PopupBuilder::addPicture(c, TITLE_PLATE, plate.x, plate.y, 1);
    const engine::Vec2 title = FramePoint::fromTopLeft(480.f, 101.f);
    if (TextBox* text = PopupBuilder::addText(c, 350, 55, "popup_sans_013", 43,
                                              "popup_title_landmark_play", title.x, title.y, 2)) {
        text->setTag(TAG_TITLE);
    }
    addMessage();
    for (int i = 0; i < GameConfig::LANDMARKS_PER_EPISODE; ++i) {
        addCard(i);
    }
    // One click only: a second touch must not load the stage twice.
    if (SpriteButton* play = StageButton::add(
            c, PLAY_BUTTON, PLAY_INSETS, 226.f, 66.f,
            {"btn_sans_001", 38, "common_button_play", 0, 6, 2}, 0.f, -185.f,
            [this] { onPlayHandler(); }, false, 3)) {
        play->setTag(TAG_PLAY);
    }
    const engine::Vec2 close = FramePoint::fromTopLeft(866.f, 133.f);
    if (SpriteButton* button = PopupBuilder::addPictureButton(
            c, CLOSE_BUTTON, close.x, close.y, [this] { onClose(); }, 3)) {
        button->setTag(TAG_CLOSE);
    }
    return true;
}

void LandMarkStage::addMessage() {
    engine::RefPtr<RichTextBox> box =
        RichTextBox::create(740, 35, "popup_arial_011", 18, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    if (!box) {
        return;
    }
    const std::string text = LanguageManager::getInstace()->getText("popup_msg_landmark_play");
    const std::string city = LanguageManager::getInstace()->getEpisodeName(episode);
    const engine::Color3B font = colorOf(box->getFontColor());
    const engine::Color3B white = colorOf(WHITE);
    std::vector<std::string> pieces;
    StringUtil::split(text, pieces, "%s");
    // A text with one %s splits into the part before it and the part after it, and the city goes
    // between them in white. Only the first two pieces are used, so words after a second %s would
    // not appear.
    if (pieces.size() >= 2) {
        box->PushElement(pieces[0], 24, font);
        box->PushElement(city, 24, white);
        box->PushElement(pieces[1], 24, font);
    } else {
        // With fewer than two pieces there is nothing to put the city between, so it goes in front
        // of the whole text.
        box->PushElement(city, 24, white);
        box->PushElement(text, 24, font);
    }
    const engine::Vec2 at = FramePoint::fromTopLeft(480.f, 196.f);
    box->setPosition(at.x, at.y);
    box->setTag(TAG_MESSAGE);
    getContent()->addChild(box, 2);
}

void LandMarkStage::addCard(int i) {
    engine::Node* c = getContent();
    // Landmarks are numbered from 1 across all episodes: with four per episode, episode 1 has 1 to
    // 4 and episode 2 has 4 * 2 - 3 = 5 to 8. The 3 is the count less one, so it must change
    // together with LANDMARKS_PER_EPISODE.
    const int n = GameConfig::LANDMARKS_PER_EPISODE * episode - 3 + i;
    const float x = CARD_LEFT + CARD_STEP * static_cast<float>(i);
    // Steps of ten keep the pieces of neighbouring cards apart: card 2 is tagged 30 and its name
    // 34. getCard does the same sum, so both must change together.
    const int tag = TAG_CARD + 10 * i;
    const engine::Vec2 card = FramePoint::fromTopLeft(x, 332.f);
    if (engine::Node* bg =
            PopupBuilder::addPicture(c, n == landmark ? CARD_SELECTED : CARD, card.x, card.y, 1)) {
        bg->setTag(tag);
    }
    // A landmark without a star stays hidden behind the spot icon. The background is already
    // placed, so the landmark about to be played keeps its selected card even when it has not been
    // cleared before.
    if (UserInfo::getInstance()->getStageStarCount(n, true) < 1) {
        if (engine::Node* spot = PopupBuilder::addPicture(c, SPOT, card.x, card.y, 2)) {
            spot->setTag(tag + TAG_CARD_SPOT);
        }
        return;
    }
    const engine::Vec2 picture = FramePoint::fromTopLeft(x, 315.f);
    if (engine::Node* sprite = PopupBuilder::addPicture(
            c, "images/landmark/" + std::to_string(n) + ".png", picture.x, picture.y, 2)) {
        sprite->setScale(0.7f);
        sprite->setTag(tag + TAG_CARD_PICTURE);
    }
    const engine::Vec2 plate = FramePoint::fromTopLeft(x, 410.f);
    if (engine::Node* sprite = PopupBuilder::addPicture(c, NAME_PLATE, plate.x, plate.y, 3)) {
        sprite->setTag(tag + TAG_CARD_PLATE);
    }
    std::string name = getLandMarkName(n);
    if (name.empty()) {
        name = FALLBACK_NAME;
    }
    const engine::Vec2 label = FramePoint::fromTopLeft(x, 411.f);
    if (TextBox* text =
            PopupBuilder::addText(c, 150, 28, "popup_arial_013", 18, "", label.x, label.y, 4)) {
        // The name is finished text and not a language code, so the box is made with an empty code
        // and filled here.
        text->setText(name);
        text->setTag(tag + TAG_CARD_NAME);
    }
}

void LandMarkStage::onPlayHandler() {
    // The result is read, changed and written back, so fields not set here keep their values. It
    // must be stored before onClose, so that the popup already carries it when it closes.
    Result r = getResult();
    r.flag = true;
    r.value = landmark;
    setResult(r);
    onClose();
}

engine::Node* LandMarkStage::getCard(int i, int piece) const {
    // Piece 0 is the background. A card without a star has just the background and the spot, so
    // there is no picture, plate or name to find for it.
    return getContentByTag(TAG_CARD + 10 * i + piece);
}

RichTextBox* LandMarkStage::getMessage() const {
    return dynamic_cast<RichTextBox*>(getContentByTag(TAG_MESSAGE));
}

SpriteButton* LandMarkStage::getPlayButton() const {
    return dynamic_cast<SpriteButton*>(getContentByTag(TAG_PLAY));
}
