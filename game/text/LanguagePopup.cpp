/*
 * Lists the languages in a clipped scroll view and applies the one picked. Row numbers are 1-based
 * and link the parts: rowOf() finds the current language's row, initWithParams() tags and
 * preselects with it, and onApplyHandler() compares the list's selection against it. The change
 * takes effect only through the apply button; the close button leaves the language as it was.
 */
#include "text/LanguagePopup.h"

#include <algorithm>

#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "engine/nodes/ClippingNode.h"
#include "text/LanguageItem.h"
#include "text/LanguageManager.h"
#include "ui/ListScrollView.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown.png";
constexpr char PANEL[] = "images/common/cbg/cbg_brown.png";
constexpr char APPLY_BUTTON[] = "images/common/btn/btn_yellow.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect BUTTON_INSETS{20.f, 20.f, 105.f, 37.f};
constexpr float CLIP_ALPHA_THRESHOLD = 0.2f;

}  // namespace

engine::RefPtr<LanguagePopup> LanguagePopup::create() {
    return engine::createWith(&LanguagePopup::initWithParams);
}

int LanguagePopup::rowOf(const std::string& languageCode) {
    // "kr" is accepted as another spelling of "ko", so both give row 6.
    const std::string code = languageCode == "kr" ? std::string("ko") : languageCode;
    const auto& languages = LanguageManager::getLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (code == languages[i].code) {
            return static_cast<int>(i) + 1;
        }
    }
    return 1;
}

bool LanguagePopup::initWithParams() {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    // Remembered for onApplyHandler(), which uses it to tell whether the player picked another
    // language.
    initialRow = rowOf(LanguageManager::getInstace()->languageCode);
    engine::Node* c = getContent();
    PopupBuilder::addNineSlice(c, FRAME, FRAME_INSETS, 316.f, 450.f, 0.f, 0.f, 0)
        ->setTag(TAG_FRAME);
    if (TextBox* title = PopupBuilder::addText(c, 250, 50, "popup_sans_002", 45,
                                               "popup_title_select_language", 0.f, 172.f, 2)) {
        title->setTag(TAG_TITLE);
    }
    PopupBuilder::addNineSlice(c, PANEL, FRAME_INSETS, 254.f, 247.f, 0.f, 10.f, 1)
        ->setTag(TAG_PANEL);

    const auto& languages = LanguageManager::getLanguages();
    const int count = static_cast<int>(languages.size());
    list = ListScrollView::create(static_cast<int>(LanguageItem::WIDTH), VIEW_HEIGHT, ROW_HEIGHT,
                                  count, 1, 1, 0);
    if (list) {
        // Rows hang from the top by their upper left corner. Eight rows of 49 make 392, so row 1
        // starts at 392 and row 8 at 49, ending at 0. With so few rows that they don't fill the
        // view, the maximum keeps them at its upper edge.
        const int top = std::max(VIEW_HEIGHT, ROW_HEIGHT * count);
        for (int i = 1; i <= count; ++i) {
            auto row = LanguageItem::create(languages[static_cast<std::size_t>(i - 1)].code);
            if (!row) {
                continue;
            }
            row->setAnchorPoint({0.f, 1.f});
            row->setPosition(0.f, static_cast<float>(top - ROW_HEIGHT * (i - 1)));
            // The tag is the row number, in the same 1-based count as initialRow.
            list->addChild(row, 0, i);
        }
        list->setSelectIndex(initialRow, false);
        // The scroll target counts from 0, unlike the selection index above.
        list->setMoveTo(initialRow - 1, 0.f);
        // Half of the 238 row width to the left, which centres the rows in the panel.
        list->setPosition(-119.f, -116.f);
        // The stencil reuses the panel's picture and position but is 245 high, the list's view
        // height, so rows are cut off within the panel's edge.
        auto stencil = PopupBuilder::nineSlice(PANEL, FRAME_INSETS, 254.f, 245.f);
        stencil->setPosition(0.f, 10.f);
        if (auto clip = engine::ClippingNode::create(stencil)) {
            clip->setAlphaThreshold(CLIP_ALPHA_THRESHOLD);
            clip->addChild(list, 0, TAG_LIST);
            c->addChild(clip, 2, TAG_CLIP);
        }
    }
    if (SpriteButton* apply = PopupBuilder::addTextButton(
            c, APPLY_BUTTON, BUTTON_INSETS, 266.f, 66.f, "btn_sans_001", 30, "common_button_apply",
            0.f, -166.f, [this] { onApplyHandler(); }, 3)) {
        apply->setTag(TAG_APPLY);
    }
    if (SpriteButton* close = PopupBuilder::addPictureButton(
            c, CLOSE_BUTTON, 137.f, 205.f, [this] { onClose(); }, 3)) {
        close->setTag(TAG_CLOSE);
    }
    return true;
}

void LanguagePopup::onApplyHandler() {
    // Without a list the row is -1, which the range test below rejects, so the popup simply
    // closes.
    const int row = list ? list->getSelectedIndex() : -1;
    const auto& languages = LanguageManager::getLanguages();
    if (row != initialRow && row >= 1 && row <= static_cast<int>(languages.size())) {
        // The language must change before the scene is loaded, because the new scene's labels read
        // their texts while being built. Choosing the current row again skips both steps.
        LanguageManager::getInstace()->changeLanguage(
            languages[static_cast<std::size_t>(row - 1)].code);
        GameManager::getInstance()->episodeLoading(UserInfo::getInstance()->getCurrentEpisode());
    }
    onClose();
}

ListScrollView* LanguagePopup::getList() const {
    return list.get();
}
