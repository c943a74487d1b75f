/*
 * Builds a popup with a title, a message naming the city, four landmark cards and a gift bar with
 * a button. initWithParams stores the city in episode before any layout, because the message and
 * the landmark numbers are derived from it. The button's click runs onGoLandmarkReward, which
 * hands the same city back through the popup's result and closes. A text box, landmark picture or
 * button that can't be created is skipped, and the layout goes on without it.
 */
#include "travel/AllLandMark.h"

#include "engine/nodes/Sprite.h"
#include "text/LanguageManager.h"
#include "travel/TravelText.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/RichTextBox.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/popup/stage/frame_landmark.png";
constexpr char TITLE_PLATE[] = "images/popup/stage/title_bg.png";
constexpr char LANDMARK_CARD[] = "images/popup/stage/cbg_landmark.png";
constexpr char BAR[] = "images/popup/stage/cbg_03.png";
constexpr char GIFT_CHARACTER[] = "images/popup/stage/cha_gift.png";
constexpr char GO_BUTTON[] = "images/common/btn/btn_goto.png";
constexpr char FALLBACK_NAME[] = "Landmark";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect BAR_INSETS{40.f, 41.f, 2.f, 0.f};
const engine::Color3B WHITE{255, 255, 255};

}  // namespace

engine::RefPtr<AllLandMark> AllLandMark::create(int episode) {
    return engine::createWith(&AllLandMark::initWithParams, episode);
}

bool AllLandMark::initWithParams(int city) {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    episode = city;
    addContent(PopupBuilder::nineSlice(FRAME, FRAME_INSETS, 811.f, 456.f), 480.f, 344.f, true, 0);
    addContent(ImageManager::getSprite(TITLE_PLATE), 480.f, 112.f, true, 1);
    if (auto title =
            TextBox::create(350, 55, "popup_sans_013", 43, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0)) {
        title->setCode("popup_title_all_landmarks");
        addContent(title, 480.f, 101.f, true, 2);
    }
    if (auto message = RichTextBox::create(740, 35, "popup_arial_011", 24, ALIGN_CENTER,
                                           OVERFLOW_SHRINK, 0, 0)) {
        TravelText::pushWithName(message, "popup_msg_all_landmarks",
                                 LanguageManager::getInstace()->getEpisodeName(episode), WHITE, 24);
        addContent(message, 480.f, 196.f, true, 2);
    }
    // The four centres lie 190 apart and symmetric about 480, the x of the frame behind them.
    const float xs[] = {195.f, 385.f, 575.f, 765.f};
    for (int u = 0; u < 4; ++u) {
        // Landmarks are numbered from 1 in runs of four per city: city 1 has 1 to 4, and city 3
        // starts at 4 * 3 - 3 = 9 and ends at 12.
        const int landmark = 4 * episode - 3 + u;
        addContent(ImageManager::getSprite(LANDMARK_CARD), xs[u], 332.f, true, 1);
        if (auto picture =
                ImageManager::getSprite("images/landmark/" + std::to_string(landmark) + ".png")) {
            picture->setScale(0.7f);
            addContent(picture, xs[u], 315.f, true, 2);
        }
        if (auto name = TextBox::create(150, 28, "popup_arial_013", 18, ALIGN_CENTER,
                                        OVERFLOW_SHRINK, 0, 0)) {
            name->setText(TravelText::landmarkName(landmark, FALLBACK_NAME));
            // Gives the names tags 10 to 13, clear of the button's tag 1, so a lookup by tag can't
            // mix them up.
            name->setTag(TAG_NAME + u);
            addContent(name, xs[u], 411.f, true, 3);
        }
    }
    addContent(PopupBuilder::nineSlice(BAR, BAR_INSETS, 751.f, 82.f), 480.f, 499.f, true, 1);
    addContent(ImageManager::getSprite(GIFT_CHARACTER), 178.f, 488.f, true, 2);
    if (auto text =
            TextBox::create(350, 40, "popup_arial_011", 24, ALIGN_LEFT, OVERFLOW_SHRINK, 0, 0)) {
        text->setCode("popup_txt_getgift");
        addContent(text, 423.f, 499.f, true, 2);
    }
    if (auto go = SpriteButton::create(GO_BUTTON)) {
        go->setTextBox("btn_sans_005", 24, "popup_button_goandchoose", 0, 0, 0);
        go->setClickHandler([this](void*) { onGoLandmarkReward(); });
        go->setTag(TAG_GO_BUTTON);
        addContent(go, 735.f, 499.f, true, 3);
    }
    return true;
}

void AllLandMark::onGoLandmarkReward() {
    // The result is stored before onClose, so the city and the flag are already in place while the
    // close is handled.
    Result r;
    r.value = episode;
    r.flag = true;
    setResult(r);
    onClose();
}

// Null when the button could not be created, so callers have to test it.
SpriteButton* AllLandMark::getGoButton() const {
    return dynamic_cast<SpriteButton*>(getContentByTag(TAG_GO_BUTTON));
}
