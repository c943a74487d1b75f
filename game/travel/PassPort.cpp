/*
 * Builds a popup in two parts: player details that are laid out once, and a city page that is
 * thrown away and rebuilt whenever the shown city changes. initWithParams creates the fixed parts,
 * the page node and the arrows, then calls onUpdateContent, which fills the page for pageEpisode
 * from UserInfo. The arrows change pageEpisode and rebuild; the profile and nickname popups come
 * back through onChangeCallback, which refreshes only the photo and the name. Nodes without a
 * member of their own are found again by tag.
 */
#include "travel/PassPort.h"

#include <vector>

#include "account/ChangeNickName.h"
#include "account/ChangeProfile.h"
#include "app/GameManager.h"
#include "bridge/HostBridge.h"
#include "data/UserEpisode.h"
#include "data/UserInfo.h"
#include "data/UserStage.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "text/LanguageManager.h"
#include "text/StringUtil.h"
#include "travel/LandMarkReward.h"
#include "travel/TravelText.h"
#include "tutorial/GameTutorial.h"
#include "ui/CommonUtil.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/ProfileSprite.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown2.png";
constexpr char SHADOW[] = "images/common/frame/frame_shadow.png";
constexpr char PAGES[] = "images/popup/passport/cbg.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
constexpr char PHOTO_CLIP[] = "images/popup/passport/profile_clip.png";
constexpr char PHOTO_DEFAULT[] = "images/popup/passport/profile_img.png";
constexpr char PHOTO_RING[] = "images/popup/passport/profile_stroke.png";
constexpr char CHANGE_BUTTON[] = "images/popup/passport/icon_change.png";
constexpr char EDIT_BUTTON[] = "images/popup/passport/icon_edit.png";
constexpr char LEFT_ARROW[] = "images/popup/passport/left_btn.png";
constexpr char RIGHT_ARROW[] = "images/popup/passport/right_btn.png";
constexpr char ARRIVED[] = "images/popup/passport/stamp_arrived.png";
constexpr char DEPARTED_ON[] = "images/popup/passport/stamp_depature_on.png";
constexpr char DEPARTED_OFF[] = "images/popup/passport/stamp_depature_off.png";
constexpr char LANDMARK_CARD[] = "images/popup/passport/cbg_landmark.png";
constexpr char CAPTION_PLATE[] = "images/popup/passport/cbg_txt.png";
constexpr char GIFT_BUTTON[] = "images/popup/passport/gift_btn.png";
constexpr char OPEN_GIFT[] = "images/popup/passport/open_gift.png";
constexpr char NO_DEPARTURE[] = "0000-00-00";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Vec2 PHOTO_TOP_LEFT{241.f, 230.f};
constexpr float PHOTO_SIZE = 120.f;

// The frame point of a top-left position (y downward), in content coordinates.
engine::Vec2 fromTopLeft(float x, float y) {
    // Content coordinates have their origin at the middle of the frame and y upward, hence the
    // half sizes and the changed sign of y.
    return {x - static_cast<float>(BasePopup::FRAME_WIDTH / 2),
            static_cast<float>(BasePopup::FRAME_HEIGHT / 2) - y};
}

// The parent owns the box, so the returned pointer is borrowed and valid only while the box stays
// attached. A negative tag leaves the box untagged, out of reach of getText; tag 0 is a real tag.
TextBox* addBox(engine::Node* parent, int w, int h, const std::string& style, int size,
                TextAlign align, const std::string& text, float x, float y, int tag = -1) {
    auto box = TextBox::create(w, h, style, size, align, OVERFLOW_SHRINK, 0, 0);
    if (!box) {
        return nullptr;
    }
    box->setText(text);
    box->setPosition(x, y);
    if (tag >= 0) {
        box->setTag(tag);
    }
    parent->addChild(box, 2);
    return box;
}

}  // namespace

engine::RefPtr<PassPort> PassPort::create(int episode, bool withTutorial) {
    return engine::createWith(&PassPort::initWithParams, episode, withTutorial);
}

engine::RefPtr<BasePopup> PassPort::makeChangeProfile() {
    return ChangeProfile::create();
}

engine::RefPtr<BasePopup> PassPort::makeChangeNickName() {
    return ChangeNickName::create();
}

engine::RefPtr<engine::Node> PassPort::makeTutorial(int episode) {
    return GameTutorial::create({8}, episode);
}

// For "2019-03-05" the parts are "2019", "03" and "05": day becomes the month text for 3, a dot
// and "05", and year becomes "2019". The day part is never turned into a number, so its leading
// zero stays. An empty year is what addStamp takes as having no date to print.
PassPort::StampDate PassPort::stampDate(const std::string& date) {
    std::vector<std::string> parts;
    StringUtil::split(date, parts, "-");
    if (parts.size() != 3) {
        return {};
    }
    std::string day;
    StringUtil::formatStr(day, "%s.%s", StringUtil::getMonth(StringUtil::getStoI(parts[1])).c_str(),
                          parts[2].c_str());
    return {day, parts[0]};
}

bool PassPort::initWithParams(int episode, bool withTutorial) {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    UserInfo* user = UserInfo::getInstance();
    LanguageManager* texts = LanguageManager::getInstace();
    pageEpisode = episode > 0 ? episode : user->getCurrentEpisode();
    engine::Node* c = getContent();

    PopupBuilder::addNineSlice(c, FRAME, FRAME_INSETS, 817.f, 505.f, 0.f, -4.f, 0);
    PopupBuilder::addPicture(c, SHADOW, -92.f, 0.f, 1);
    PopupBuilder::addPicture(c, PAGES, 0.f, 0.f, 1);
    PopupBuilder::addPictureButton(
        c, CLOSE_BUTTON, 391.f, 231.f, [this] { onClose(); }, 5);

    const engine::Vec2 photo = fromTopLeft(PHOTO_TOP_LEFT.x, PHOTO_TOP_LEFT.y);
    PopupBuilder::addPicture(c, PHOTO_CLIP, photo.x, photo.y, 2);
    // The clip picture serves twice: drawn at layer 2 as a backing, and here as the stencil that
    // cuts the photo to its shape. The ring at layer 4 then covers the edge of the cut, and the
    // change button sits above them all.
    photoNode = engine::ClippingNode::create(ImageManager::getSprite(PHOTO_CLIP).get());
    if (photoNode) {
        // Stencil pixels with an alpha at or below this threshold hide the photo, so the
        // transparent surroundings of the clip picture cut it off.
        photoNode->setAlphaThreshold(0.05f);
        photoNode->setPosition(photo);
        c->addChild(photoNode, 3);
        fillPhoto();
    }
    PopupBuilder::addPicture(c, PHOTO_RING, photo.x, photo.y, 4);
    PopupBuilder::addPictureButton(
        c, CHANGE_BUTTON, photo.x + 50.f, photo.y - 50.f, [this] { onAvatarChange(); }, 5);

    std::string id = user->getUseridx();
    // The first id that is not empty wins: the user index, then the player id, then the unique
    // identifier.
    if (id.empty()) {
        id = user->getPlayerId();
    }
    if (id.empty()) {
        id = getUniqueIdentifier();
    }
    addBox(c, 230, 35, "popup_arial_003", 18, ALIGN_CENTER,
           StringUtil::replaceAll(texts->getText("common_txt_userid"), "%s", id), photo.x,
           photo.y + 85.f, TAG_USER_ID);

    addBox(c, 220, 30, "popup_arial_005", 20, ALIGN_CENTER, texts->getText("popup_txt_name"),
           -240.f, -8.f);
    if (auto name = engine::Label::createWithSystemFont(
            StringUtil::getShortName(user->getUserName()), "", 18.f, {220.f, 40.f},
            engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER)) {
        name->setTextColor({125, 66, 47, 255});
        name->setPosition(-240.f, -39.f);
        // The tag is the only handle kept on this label; getNameLabel uses it when a nickname
        // change has to be shown.
        name->setTag(TAG_NAME);
        c->addChild(name, 2);
    }
    PopupBuilder::addPictureButton(
        c, EDIT_BUTTON, -140.f, -39.f, [this] { onEditNickName(); }, 5);
    addBox(c, 220, 30, "popup_arial_005", 20, ALIGN_CENTER, texts->getText("popup_txt_currentcity"),
           -240.f, -78.f);
    addBox(c, 220, 30, "popup_arial_003", 18, ALIGN_CENTER,
           texts->getEpisodeName(user->getCurrentEpisode()), -240.f, -109.f, TAG_CURRENT_CITY);
    addBox(c, 220, 30, "popup_arial_005", 20, ALIGN_CENTER, texts->getText("popup_txt_alllandmark"),
           -240.f, -148.f);
    addBox(c, 220, 30, "popup_arial_003", 18, ALIGN_CENTER, std::to_string(user->getCollection()),
           -240.f, -179.f, TAG_COLLECTION);

    // The page has a node of its own so that onUpdateContent can remove all of its children
    // without touching the player details or the arrows.
    pageNode = engine::Node::create();
    c->addChild(pageNode, 3);
    leftArrow = SpriteButton::create(LEFT_ARROW);
    rightArrow = SpriteButton::create(RIGHT_ARROW);
    if (leftArrow) {
        leftArrow->setClickHandler([this](void*) { onLeftButtonHandler(); });
        addContent(leftArrow, 396.f, 391.f, true, 5);
    }
    if (rightArrow) {
        rightArrow->setClickHandler([this](void*) { onRightButtonHandler(); });
        addContent(rightArrow, 867.f, 391.f, true, 5);
    }
    // The page node and both arrows must exist before this call, since it clears the one and
    // enables or disables the others. The tutorial comes after it, so it is shown over a page
    // already filled in.
    onUpdateContent();
    if (withTutorial) {
        if (auto tutorial = makeTutorial(pageEpisode)) {
            GameManager::getInstance()->showTutorial(tutorial);
        }
    }
    return true;
}

// Picks the photo in a fixed order: a nonzero avatar type wins even when a picture is set, an
// empty picture gives the default image scaled to 120 by 120, and otherwise the player's own
// picture is used at that size. Clearing first lets onChangeCallback run this again without
// stacking photos. photoNode must not be null; both callers check it.
void PassPort::fillPhoto() {
    photoNode->removeAllChildren();
    UserInfo* user = UserInfo::getInstance();
    engine::RefPtr<engine::Node> picture;
    if (user->getAvatarType() != 0) {
        picture = CommonUtil::getAvatar(user->getAvatarType());
    } else if (user->getPicture().empty()) {
        picture = ImageManager::getSprite(PHOTO_DEFAULT);
        if (picture) {
            CommonUtil::scaleImage(picture, PHOTO_SIZE, PHOTO_SIZE);
        }
    } else {
        picture = ProfileSprite::create(user->getPicture(), PHOTO_DEFAULT,
                                        static_cast<int>(PHOTO_SIZE), static_cast<int>(PHOTO_SIZE));
    }
    if (picture) {
        photoNode->addChild(picture);
    }
}

// The stamp picture is drawn whatever the date is; the day and year boxes are added only when
// stampDate can split the date. Passing an empty date is therefore the way to get a bare stamp,
// and lookups by the day or year tag then find nothing.
void PassPort::addStamp(const std::string& path, const std::string& date, float x, float y,
                        float dateX, int stampTag, int dayTag, int yearTag) {
    if (engine::Node* stamp = PopupBuilder::addPicture(pageNode, path, x, y, 1)) {
        stamp->setTag(stampTag);
    }
    const StampDate d = stampDate(date);
    if (d.year.empty()) {
        return;
    }
    addBox(pageNode, 60, 25, "popup_arial_015", 15, ALIGN_CENTER, d.day, dateX, 178.f, dayTag);
    addBox(pageNode, 60, 25, "popup_arial_015", 20, ALIGN_CENTER, d.year, dateX, 152.f, yearTag);
}

void PassPort::onUpdateContent() {
    // Every node of the previous page goes away here, so pointers obtained earlier from
    // getPageChild or getGiftButton must not be used after an update.
    pageNode->removeAllChildren();
    UserInfo* user = UserInfo::getInstance();
    LanguageManager* texts = LanguageManager::getInstace();
    const int last = user->getLastEpisode();
    if (leftArrow) {
        // Both arrows follow the range 1 to last: on page 1 the left one is off, on the last page
        // the right one is off, and with a single city both are.
        leftArrow->setEnabled(pageEpisode > 1);
    }
    if (rightArrow) {
        rightArrow->setEnabled(pageEpisode < last);
    }
    const UserEpisode* record = UserInfo::getInstance()->findEpisode(pageEpisode);
    const int city = record ? record->getEpisode() : pageEpisode;
    if (auto flag = CommonUtil::getEpisodeFlag(city, 134.f, 67.f, 1)) {
        flag->setPosition(8.f, 167.f);
        pageNode->addChild(flag, 1);
    }
    addBox(pageNode, 330, 30, "popup_arial_016", 16, ALIGN_LEFT,
           texts->getText("popup_msg_giftbylandmark"), 105.f, 72.f);
    addBox(pageNode, 330, 50, "popup_arial_005", 24, ALIGN_LEFT,
           StringUtil::replaceAll(texts->getText("popup_msg_landmarkin"), "%s",
                                  texts->getEpisodeName(pageEpisode)),
           105.f, 99.f, TAG_CITY_MESSAGE);

    const std::string arrive = record ? record->getArrive() : std::string();
    // A city without a record has an empty arrival date and counts as not departed, so both of its
    // stamps appear without dates.
    const std::string departure = record ? record->getDeparture() : std::string(NO_DEPARTURE);
    addStamp(ARRIVED, arrive, 149.f, 167.f, 180.f, TAG_ARRIVE_STAMP, TAG_ARRIVE_DAY,
             TAG_ARRIVE_YEAR);
    if (departure == NO_DEPARTURE) {
        addStamp(DEPARTED_OFF, "", 291.f, 167.f, 324.f, TAG_DEPARTURE_STAMP, TAG_DEPARTURE_DAY,
                 TAG_DEPARTURE_YEAR);
    } else {
        addStamp(DEPARTED_ON, departure, 291.f, 167.f, 324.f, TAG_DEPARTURE_STAMP,
                 TAG_DEPARTURE_DAY, TAG_DEPARTURE_YEAR);
    }

    // The member is counted afresh on each rebuild, and the count has to be complete before the
    // gift button and the caption below use it.
    collected = 0;
    for (int u = 0; u < 4; ++u) {
        // Each city owns four consecutive landmark numbers: city 1 has 1 to 4, and city 3 has 4 *
        // 3 - 3 = 9 up to 12.
        const int landmark = 4 * pageEpisode - 3 + u;
        const UserStage* stage = user->getLandmarkStage(landmark);
        // A landmark counts as collected only when its stage exists and has at least one star.
        if (!stage || stage->star <= 0) {
            continue;
        }
        ++collected;
        auto card = ImageManager::getSprite(LANDMARK_CARD);
        // Without the card picture a plain node takes its place, so the landmark picture and
        // caption still have a parent.
        engine::RefPtr<engine::Node> holder =
            card ? engine::RefPtr<engine::Node>(card) : engine::Node::create();
        const engine::Size s = holder->getContentSize();
        // Offsets are measured from the middle of the card, and a null node is skipped, so a
        // missing picture leaves out only itself.
        const auto place = [&](engine::Node* node, float x, float y) {
            if (node) {
                node->setPosition(s.width / 2.f + x, s.height / 2.f + y);
                holder->addChild(node, 1);
            }
        };
        if (auto picture =
                ImageManager::getSprite("images/landmark/" + std::to_string(landmark) + ".png")) {
            picture->setScale(0.5f);
            place(picture, 0.f, 0.f);
        }
        place(ImageManager::getSprite(CAPTION_PLATE), 0.f, -47.f);
        if (auto caption = TextBox::create(180, 28, "popup_arial_013", 16, ALIGN_CENTER,
                                           OVERFLOW_SHRINK, 0, 0)) {
            caption->setText(TravelText::landmarkName(landmark, ""));
            place(caption, 0.f, -47.f);
        }
        holder->setTag(TAG_LANDMARK_CARD + u);
        // The place depends on u and not on how many cards were added, so an uncollected landmark
        // leaves its slot empty. The slots 0 to 3 are at (43, -7), (257, -7), (43, -137) and (257,
        // -137); the division must stay in integers for the rows to come out.
        holder->setPosition(static_cast<float>((u % 2) * 214 + 43),
                            static_cast<float>(-(u / 2) * 130 - 7));
        pageNode->addChild(holder, 1);
    }

    // A missing record is treated like a gift not yet taken. Once hints are stored, the button
    // gives way to a plain picture under another tag, and getGiftButton returns null.
    if (!record || record->getRewardHint() == 0) {
        if (auto gift = SpriteButton::create(GIFT_BUTTON)) {
            gift->setClickHandler([this](void*) { onOpenGiftBox(); });
            // The button is visible from the start but can be pressed only with all four landmarks
            // collected.
            gift->setEnabled(collected == 4);
            gift->setPosition(333.f, 90.f);
            gift->setTag(TAG_GIFT_BUTTON);
            pageNode->addChild(gift, 2);
        }
    } else if (engine::Node* open = PopupBuilder::addPicture(pageNode, OPEN_GIFT, 330.f, 93.f, 2)) {
        open->setTag(TAG_OPEN_GIFT);
    }
    // With all four collected one caption replaces the counter; otherwise a right-aligned number
    // meets a left-aligned "/4", so three landmarks read as "3/4".
    if (collected == 4) {
        addBox(pageNode, 100, 30, "popup_sans_009", 26, ALIGN_CENTER,
               texts->getText("popup_txt_received"), 297.f, 74.f, TAG_RECEIVED);
    } else {
        addBox(pageNode, 40, 30, "popup_sans_009", 18, ALIGN_LEFT, "/4", 317.f, 73.f, TAG_COUNT_OF);
        addBox(pageNode, 40, 30, "popup_sans_010", 24, ALIGN_RIGHT, std::to_string(collected),
               275.f, 74.f, TAG_COUNT);
    }
}

void PassPort::onLeftButtonHandler() {
    // The limit is checked here as well as on the arrow, so a direct call on page 1 changes
    // nothing.
    if (pageEpisode > 1) {
        --pageEpisode;
        onUpdateContent();
    }
}

void PassPort::onRightButtonHandler() {
    // The last city is asked for at each press, so a city reached while the popup is open can be
    // turned to, even though the arrow itself is updated only on a rebuild.
    if (pageEpisode < UserInfo::getInstance()->getLastEpisode()) {
        ++pageEpisode;
        onUpdateContent();
    }
}

void PassPort::onAvatarChange() {
    if (auto popup = makeChangeProfile()) {
        // The result is ignored: photo and name are read again from UserInfo whatever the player
        // did, which is harmless when nothing changed.
        popup->setCallback([this](Result) { onChangeCallback(); });
        GameManager::getInstance()->showPopup(popup, true);
    }
}

void PassPort::onEditNickName() {
    if (auto popup = makeChangeNickName()) {
        popup->setCallback([this](Result) { onChangeCallback(); });
        GameManager::getInstance()->showPopup(popup, true);
    }
}

void PassPort::onChangeCallback() {
    // Either popup may have changed either value, so both are refreshed; the city page shows
    // neither and is left alone.
    if (photoNode) {
        fillPhoto();
    }
    if (engine::Label* name = getNameLabel()) {
        name->setString(StringUtil::getShortName(UserInfo::getInstance()->getUserName()));
    }
}

void PassPort::onOpenGiftBox() {
    // The gift belongs to the city on the shown page, which need not be the player's current one.
    if (auto popup = LandMarkReward::create(pageEpisode)) {
        GameManager::getInstance()->showPopup(popup, true);
    }
}

engine::Node* PassPort::getPageChild(int tag) const {
    return pageNode ? pageNode->getChildByTag(tag) : nullptr;
}

SpriteButton* PassPort::getGiftButton() const {
    return dynamic_cast<SpriteButton*>(getPageChild(TAG_GIFT_BUTTON));
}

engine::Label* PassPort::getNameLabel() const {
    return dynamic_cast<engine::Label*>(getContentByTag(TAG_NAME));
}

TextBox* PassPort::getText(int tag) const {
    // The page is searched first, then the fixed content. This works with a single tag argument
    // because the two sets of tags do not overlap: 1 to 16 on the page, 0 and 20 to 22 outside it.
    // A new tag must keep them apart.
    if (auto* box = dynamic_cast<TextBox*>(getPageChild(tag))) {
        return box;
    }
    return dynamic_cast<TextBox*>(getContentByTag(tag));
}
