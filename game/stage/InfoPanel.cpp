/*
 * Builds a static header from the current stage info: the flag first, then two shrinking text
 * boxes placed relative to it. Nothing is updated later, so a new stage needs a new panel. Missing
 * stage info leads to episode 1 and the ordinary stage title.
 */
#include "stage/InfoPanel.h"

#include <rapidjson/document.h>

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "net/JsonUtil.h"
#include "text/LanguageManager.h"
#include "text/StringUtil.h"
#include "ui/CommonUtil.h"
#include "ui/TextBox.h"

engine::RefPtr<InfoPanel> InfoPanel::create(int stage) {
    return engine::createWith(&InfoPanel::initWithParams, stage);
}

std::string InfoPanel::getLandmarkName(int landmark) {
    rapidjson::Document doc;
    const std::string text = GameConfig::getInstance()->getLandMarkInfo(landmark);
    // Text that fails to parse or isn't a JSON object gives an empty name and so an empty title.
    if (!JsonUtil::parse(doc, text) || !doc.IsObject()) {
        return "";
    }
    std::string name = JsonUtil::getStr(doc, LanguageManager::getInstace()->languageCode, "");
    // An empty or absent entry for the current language falls back to English, then to an empty
    // string.
    return name.empty() ? JsonUtil::getStr(doc, "en", "") : name;
}

bool InfoPanel::initWithParams(int stage) {
    if (!init()) {
        return false;
    }
    setName("info_panel");
    const StageInfo* info = GameManager::getInstance()->getStageInfo();
    const int episode = info ? info->episode : 1;
    // Stays 0 without a flag, which moves both texts left; a flag 100 wide gives 50 and puts them
    // at x 183.
    float flagX = 0.f;
    if (auto flag = CommonUtil::getEpisodeFlag(episode, 100, 50, 2)) {
        flagX = flag->getContentSize().width / 2.f;
        flag->setPosition(flagX, -29.f);
        addChild(flag);
    }
    auto name = TextBox::create(150, 25, "ui_sans_001", 20, ALIGN_LEFT, OVERFLOW_SHRINK, 0, 0);
    name->setText(LanguageManager::getInstace()->getEpisodeName(episode));
    name->setPosition(flagX + 133.f, -15.f);
    addChild(name);

    auto title = TextBox::create(150, 40, "ui_sans_002", 32, ALIGN_LEFT, OVERFLOW_SHRINK, 0, 0);
    if (info && info->isLandmark) {
        title->setText(getLandmarkName(stage));
    } else {
        title->setText(
            StringUtil::replaceAll(LanguageManager::getInstace()->getText("popup_title_stage"),
                                   "%s", std::to_string(stage)));
    }
    title->setName("stage_title");
    title->setPosition(flagX + 133.f, -40.f);
    addChild(title);
    return true;
}
