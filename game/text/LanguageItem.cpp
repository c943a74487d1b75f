/*
 * Builds a language row from a name picture and a tick box, and passes selection on to the box.
 * The box holds the only selected state: onSelect() writes it and isSelect() reads it back, while
 * a change made on the box goes to the row's onCheckHandler().
 */
#include "text/LanguageItem.h"

#include "engine/nodes/Sprite.h"
#include "ui/CustomCheckBox.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"

namespace {

constexpr char CHECK_BACKGROUND[] = "images/common/icon/checkbg.png";
constexpr char CHECK_MARK[] = "images/common/icon/check.png";

}  // namespace

engine::RefPtr<LanguageItem> LanguageItem::create(const std::string& code) {
    return engine::createWith(&LanguageItem::initWithCode, code);
}

std::string LanguageItem::namePicture(const std::string& code) {
    // The Korean picture keeps the older code in its name.
    if (code == "ko") {
        return "images/popup/common/lang_kr.png";
    }
    for (const char* known : {"en", "de", "fr", "es", "pt", "ja", "zh"}) {
        if (code == known) {
            return std::string("images/popup/common/lang_") + known + ".png";
        }
    }
    return "images/popup/common/lang_en.png";
}

bool LanguageItem::initWithCode(const std::string& languageCode) {
    if (!ListViewItem::init()) {
        return false;
    }
    code = languageCode;
    setContentSize({WIDTH, HEIGHT});
    if (engine::Node* name = PopupBuilder::addPicture(this, namePicture(code), 119.f, 25.f, 1)) {
        name->setTag(TAG_NAME);
    }
    // The box is cleared before onChange is set, so this first setCheck() can't call the handler.
    // The callback keeps a plain pointer to the row and must not be run after the row is gone.
    checkBox = CustomCheckBox::create(ImageManager::getSprite(CHECK_BACKGROUND).get(),
                                      ImageManager::getSprite(CHECK_MARK).get());
    if (checkBox) {
        checkBox->setCheck(false);
        checkBox->setPosition(210.f, 29.f);
        checkBox->onChange = [this](bool) { onCheckHandler(); };
        addChild(checkBox, 2, TAG_CHECK);
    }
    return true;
}

void LanguageItem::onSelect(bool selected) {
    if (checkBox) {
        checkBox->setCheck(selected);
    }
}

// A row whose box could not be created reports itself as not selected.
bool LanguageItem::isSelect() const {
    return checkBox && checkBox->isChecked();
}
