// The language popup: the row of the stored language is selected and in view, applying the
// same row changes nothing, and another row stores its code, reloads the texts and rebuilds
// the map scene with the new language's labels.

#include <string>

#include "app/StoreKeys.h"
#include "engine/platform/UserDefault.h"
#include "game/account/SettingsFixture.h"
#include "net/NetworkHandler.h"
#include "text/LanguageItem.h"
#include "text/LanguageManager.h"
#include "text/LanguagePopup.h"
#include "ui/CustomCheckBox.h"
#include "ui/ListScrollView.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

class LanguagePopupTest : public SettingsTest {
  protected:
    static std::string storedCode() {
        return engine::UserDefault::getInstance()->getStringForKey(KEY_LANGUAGE_CODE, "none");
    }
};

TEST_F(LanguagePopupTest, TheStoredLanguagesRowIsSelectedAndInView) {
    const struct {
        const char* code;
        int row;
    } cases[] = {{"en", 1}, {"de", 2}, {"pt", 5}, {"ko", 6},
                 {"kr", 6}, {"zh", 8}, {"it", 1}, {"", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(LanguagePopup::rowOf(c.code), c.row);
        LanguageManager::getInstace()->languageCode = c.code;
        LanguagePopup* popup = show(LanguagePopup::create());
        ListScrollView* list = popup->getList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getTotalCount(), 8);
        EXPECT_EQ(popup->getInitialRow(), c.row);
        EXPECT_EQ(list->getSelectedIndex(), c.row);
        EXPECT_EQ(list->getSelectedList().size(), 1u);
        // Eight rows of 49 in a window of 245 scroll; the selected one is inside it.
        EXPECT_TRUE(list->getVisibleRange().contains(c.row));
        popup->onClose();
        wait(0.4f);
    }
    LanguageManager::getInstace()->languageCode = "en";
}

TEST_F(LanguagePopupTest, EachRowShowsItsLanguagesNamePicture) {
    EXPECT_EQ(LanguageItem::namePicture("ko"), "images/popup/common/lang_kr.png");
    EXPECT_EQ(LanguageItem::namePicture("ja"), "images/popup/common/lang_ja.png");
    EXPECT_EQ(LanguageItem::namePicture("it"), "images/popup/common/lang_en.png");
    auto row = LanguageItem::create("ko");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getContentSize(), engine::Size(238.f, 49.f));
    EXPECT_FALSE(row->isSelect());
    row->onSelect(true);
    EXPECT_TRUE(row->isSelect());
    EXPECT_TRUE(row->getCheckBox()->isChecked());
}

TEST_F(LanguagePopupTest, ApplyingTheSameRowOnlyCloses) {
    LanguagePopup* popup = show(LanguagePopup::create());
    tapNode(popup->getContentByTag(LanguagePopup::TAG_APPLY));
    EXPECT_TRUE(popup->isClosing());
    EXPECT_EQ(storedCode(), "none");
    EXPECT_FALSE(NetworkHandler::getInstance()->hasQueue());
}

TEST_F(LanguagePopupTest, TickingAnotherRowMovesTheSelection) {
    LanguagePopup* popup = show(LanguagePopup::create());
    ListScrollView* list = popup->getList();
    auto* german = dynamic_cast<LanguageItem*>(list->getItem(2));
    ASSERT_NE(german, nullptr);
    tapNode(german->getCheckBox()->getButton());
    EXPECT_EQ(list->getSelectedIndex(), 2);
    EXPECT_EQ(list->getSelectedList().size(), 1u);
    // A tick on the selected row keeps it selected.
    tapNode(german->getCheckBox()->getButton());
    EXPECT_EQ(list->getSelectedIndex(), 2);
}

TEST_F(LanguagePopupTest, ApplyingAnotherLanguageStoresItAndRebuildsTheMapInIt) {
    connectPlayer();
    LanguageManager* texts = LanguageManager::getInstace();
    texts->changeLanguage("de");
    EXPECT_EQ(texts->getText("popup_title_setting"), "Einstellungen");
    engine::Scene* before = GameManager::getInstance()->getCurrentScene();

    LanguagePopup* popup = show(LanguagePopup::create());
    EXPECT_EQ(popup->getInitialRow(), 2);
    popup->getList()->setSelectIndex(6, false);
    popup->onApplyHandler();
    EXPECT_EQ(storedCode(), "ko");
    EXPECT_EQ(texts->languageCode, "ko");
    EXPECT_EQ(texts->getText("popup_title_setting"), "설정");
    // Codes the Korean table lacks fall back to English, not to the German one before.
    EXPECT_EQ(texts->getText("common_button_invite"), "Invite");
    ASSERT_TRUE(runUntil([&] {
        return GameManager::getInstance()->getCurrentScene() != before &&
               !NetworkHandler::getInstance()->hasQueue();
    }));
    EXPECT_EQ(GameManager::getInstance()->getCurrentSceneType(), SCENE_EPISODE);

    // Back to English: its texts alone.
    popup = show(LanguagePopup::create());
    popup->getList()->setSelectIndex(1, false);
    popup->onApplyHandler();
    EXPECT_EQ(storedCode(), "en");
    EXPECT_EQ(texts->getText("popup_title_setting"), "Settings");
    EXPECT_EQ(texts->getText("common_button_play"), "common_button_play");
}

}  // namespace
