/*
 * Builds the coloured text, landmark names and share requests that travel screens use, from static
 * functions that keep no state of their own. Wording comes from the language manager, so a name is
 * placed wherever the translation has its "%s", and the share page's address carries the language
 * code too.
 */
#include "travel/TravelText.h"

#include <vector>

#include "account/LoginUtil.h"
#include "app/GameConfig.h"
#include "bridge/HostBridge.h"
#include "popups/stage/LandMarkStage.h"
#include "text/LanguageManager.h"
#include "text/StringUtil.h"
#include "ui/RichTextBox.h"

void TravelText::pushWithName(RichTextBox* box, const std::string& code, const std::string& name,
                              const engine::Color3B& nameColour, int fontSize) {
    if (!box) {
        return;
    }
    const engine::Color3B own = ownColour(box);
    std::vector<std::string> pieces;
    StringUtil::split(LanguageManager::getInstace()->getText(code), pieces, "%s");
    // Two pieces mean the text had a place for the name: "Welcome to %s!" becomes "Welcome to ",
    // the name, "!". Pieces after the second are not shown.
    if (pieces.size() >= 2) {
        box->PushElement(pieces[0], fontSize, own);
        box->PushElement(name, fontSize, nameColour);
        box->PushElement(pieces[1], fontSize, own);
        return;
    }
    box->PushElement(name, fontSize, nameColour);
    if (!pieces.empty()) {
        box->PushElement(pieces[0], fontSize, own);
    }
}

engine::Color3B TravelText::ownColour(const RichTextBox* box) {
    const int packed = box->getFontColor();
    // The lowest byte is the first colour component: 0x102030 unpacks to {0x30, 0x20, 0x10}.
    return {static_cast<std::uint8_t>(packed & 0xFF),
            static_cast<std::uint8_t>((packed >> 8) & 0xFF),
            static_cast<std::uint8_t>((packed >> 16) & 0xFF)};
}

std::string TravelText::landmarkName(int landmark, const std::string& fallback) {
    const std::string name = LandMarkStage::getLandMarkName(landmark);
    return name.empty() ? fallback : name;
}

void TravelText::share(const std::string& link, const std::string& messageCode,
                       const std::string& image) {
    constexpr int LOGIN_FACEBOOK = 1;
    if (LoginUtil::getInstance()->getLoginType() == LOGIN_FACEBOOK) {
        facebookShareDialog(link);
    } else {
        sharedImageAndURL(LanguageManager::getInstace()->getText(messageCode), image);
    }
}

std::string TravelText::sharePage(const std::string& page, const std::string& query) {
    return GameConfig::m_ServerUrl + "etc/opengraph/" + page + ".php?" + query +
           "&locale=" + LanguageManager::getInstace()->languageCode + "&v=1";
}
