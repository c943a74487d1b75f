/*
 * Draws what stage popups have in common: the result page's frames and title, its ranking, and the
 * stage title text. initStagePopup comes first, because it stores the stage number and the
 * landmark flag that addBg reads to pick its pictures and title. addBg and addRankList then add
 * nodes to the same content node and tag them, so that later code such as getTitle finds them by
 * tag instead of through stored pointers.
 */
#include "popups/stage/StagePopup.h"

#include "app/GameManager.h"
#include "bridge/HostBridge.h"
#include "data/UserInfo.h"
#include "popups/stage/FramePoint.h"
#include "popups/stage/LandMarkStage.h"
#include "popups/stage/RankItem.h"
#include "popups/stage/StageButton.h"
#include "stage/StageUserInfo.h"
#include "text/LanguageManager.h"
#include "text/StringUtil.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect INVITE_INSETS{40.f, 27.f, 20.f, 0.f};
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
constexpr char INVITE_BUTTON[] = "images/common/btn/btn_y.png";
// Distance from the top of one ranking row to the top of the next.
constexpr int ROW_HEIGHT = 80;

}  // namespace

// stage and landmark are written only after the base popup has come up. On false they keep their
// defaults, and the caller has to give up its own set-up as well.
bool StagePopup::initStagePopup(int stageNumber, bool isLandmark) {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    stage = stageNumber;
    landmark = isLandmark;
    return true;
}

void StagePopup::addBg() {
    engine::Node* c = getContent();
    const char* frame =
        landmark ? "images/popup/stage/frame_landmark.png" : "images/popup/stage/frame.png";
    const char* titleSprite =
        landmark ? "images/popup/stage/landmark_title.png" : "images/popup/stage/normal_title.png";
    std::string title;
    if (landmark) {
        title = LandMarkStage::getLandMarkName(stage);
    } else {
        title = titleOf(stage);
    }
    const auto at = [](float x, float y) { return FramePoint::fromTopLeft(x, y); };
    PopupBuilder::addNineSlice(c, frame, FRAME_INSETS, 401.f, 508.f, at(334, 346).x, at(334, 346).y,
                               0);
    PopupBuilder::addNineSlice(c, frame, FRAME_INSETS, 306.f, 508.f, at(682, 346).x, at(682, 346).y,
                               0);
    // The last argument is the drawing order: frames lie at 0, page pictures at 1, the title
    // picture at 2, texts at 3 and the close button at 4.
    PopupBuilder::addPicture(c, titleSprite, at(334, 97).x, at(334, 97).y, 2);
    PopupBuilder::addPicture(c, "images/popup/stage/stage_cbg.png", at(334, 344).x, at(334, 344).y,
                             1);
    PopupBuilder::addPicture(c, "images/popup/stage/rank_cbg.png", at(681, 364).x, at(681, 364).y,
                             1);
    PopupBuilder::addPicture(c, "images/popup/stage/rank_line.png", at(531, 368).x, at(531, 368).y,
                             1);
    if (TextBox* rankTitle =
            PopupBuilder::addText(c, 260, 40, "popup_sans_002", 30, "popup_title_top_tourists",
                                  at(683, 120).x, at(683, 120).y, 3)) {
        rankTitle->setTag(TAG_RANK_TITLE);
    }
    if (SpriteButton* close = PopupBuilder::addPictureButton(
            c, CLOSE_BUTTON, at(825, 101).x, at(825, 101).y, [this] { onClose(); }, 4)) {
        close->setTag(TAG_CLOSE);
    }
    // Created with an empty text code and filled through setText, because the title is already
    // finished text and not a key for the language table.
    if (TextBox* text = PopupBuilder::addText(c, 240, 50, "popup_sans_001", 38, "", at(335, 71).x,
                                              at(335, 71).y, 3)) {
        text->setText(title);
        text->setTag(TAG_TITLE);
    }
}

// Writes names and the player's own picture into the shared entries, so the caller sees those
// changes too. Every pointer in the list must be set, since each is dereferenced unchecked.
void StagePopup::addRankList(const std::vector<std::shared_ptr<StageUserInfo>>& list) {
    engine::Node* c = getContent();
    if (list.empty()) {
        if (TextBox* note = PopupBuilder::addText(c, 230, 160, "popup_arial_003", 30,
                                                  "popup_msg_no_friends_ranking", 205.f, -7.f, 3)) {
            note->setTag(TAG_NO_RANKING);
        }
    } else {
        const int n = static_cast<int>(list.size());
        // Up to three rows start at 155. From four on, the start grows with the list so that the
        // last row's top lands on -80: four rows sit at 160, 80, 0 and -80.
        const int top = n * ROW_HEIGHT < 305 ? 155 : n * ROW_HEIGHT - 160;
        const UserInfo* user = UserInfo::getInstance();
        for (int i = 0; i < n; ++i) {
            StageUserInfo& entry = *list[static_cast<std::size_t>(i)];
            // The player's own entry takes picture and name from the local profile, whatever the
            // list carried. Other entries keep their name and become "Guest" only when it is
            // empty.
            if (GameManager::isMyEntry(&entry)) {
                entry.picture = user->getPicture();
                entry.name = user->getName().empty() ? "Me" : user->getName();
            } else if (entry.name.empty()) {
                entry.name = "Guest";
            }
            // The number passed is the list position plus one, so the list has to arrive in
            // ranking order.
            engine::RefPtr<RankItem> row = RankItem::create(entry, i + 1, false);
            // A row that can't be built leaves its gap: position, number and tag all come from i,
            // so the rows after it don't move up.
            if (!row) {
                continue;
            }
            row->setAnchorPoint({0.f, 1.f});
            row->setPosition(90.f, static_cast<float>(top - ROW_HEIGHT * i));
            row->setTag(TAG_RANK_ROW + i);
            c->addChild(row, 3);
        }
    }
    // Added below the ranking and below the empty note alike.
    if (SpriteButton* invite = StageButton::add(
            c, INVITE_BUTTON, INVITE_INSETS, 184.f, 54.f,
            {"btn_sans_001", 26, "common_button_invite", 0, 0, 0}, 202.f, -201.f,
            [this] { onInviteHandler(); }, true, 4)) {
        invite->setTag(TAG_INVITE);
    }
}

void StagePopup::onInviteHandler() {
    sharedInvite(LanguageManager::getInstace()->getText("posting_title_invite"));
}

std::string StagePopup::titleOf(int stageNumber) {
    // The number goes in by replacement: the text comes from a file and is no format, and
    // the languages mark its place with %s or %d.
    const std::string number = std::to_string(stageNumber);
    const std::string text = LanguageManager::getInstace()->getText("popup_title_stage");
    // Both markers are replaced, whichever one the translation uses: for stage 12, "Stage %d"
    // becomes "Stage 12". A text with neither marker comes back unchanged.
    return StringUtil::replaceAll(StringUtil::replaceAll(text, "%s", number), "%d", number);
}

// Null until a title has been added under TAG_TITLE, or if the node with that tag is no TextBox.
TextBox* StagePopup::getTitle() const {
    return dynamic_cast<TextBox*>(getContentByTag(TAG_TITLE));
}
