/*
 * Loads the text and style tables from JSON and answers lookups in them. English stays in
 * baseTable, while languageTable holds the chosen language and is left empty for English;
 * getText() searches the second before the first. init() must run once to fill the base and style
 * tables, because changeLanguage() replaces languageTable alone. Texts already handed out are
 * copies, so labels have to ask again after a change.
 */
#include "text/LanguageManager.h"

#include <algorithm>

#include "app/StoreKeys.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "net/JsonUtil.h"
#include "text/StringUtil.h"
#include "ui/ColorUtil.h"

namespace {

constexpr char kBaseFile[] = "fonts/en.json";
constexpr char kStyleFile[] = "fonts/fontstyle.json";
constexpr char kDefaultFontName[] = "Berlin Sans FB Demi";
constexpr char kReplacedFontName[] = "Changa One";
constexpr int kDefaultFontSize = 30;
constexpr std::uint32_t kDefaultFontColor = 0x5F2B11;
// A requested size at or below this means "use the style's own size".
constexpr int kStyleSizeLimit = 10;

// "#RRGGBB": the first character is skipped and at most six follow.
engine::Color3B colourOf(const std::string& text) {
    // The length test also protects substr(), which throws when the start lies beyond the end, as
    // it would for an empty text.
    return ColorUtil::getHexStrToColor(text.size() > 1 ? text.substr(1, 6) : std::string());
}

}  // namespace

const std::vector<LanguageManager::Language>& LanguageManager::getLanguages() {
    // LanguagePopup turns a position here into its row number, so the order is visible to the
    // player. File names need not follow the code: "ko" reads kr.json.
    static const std::vector<Language> languages = {
        {"en", "fonts/en.json", nullptr},  {"de", "fonts/de.json", nullptr},
        {"fr", "fonts/fr.json", nullptr},  {"es", "fonts/es.json", nullptr},
        {"pt", "fonts/pt.json", nullptr},  {"ko", "fonts/kr.json", "NanumGothicBold"},
        {"ja", "fonts/ja.json", "Meiryo"}, {"zh", "fonts/zh.json", "Microsoft YaHei"},
    };
    return languages;
}

// The instance is created on first use and never deleted, so it stays valid while other static
// objects are destroyed at exit.
LanguageManager* LanguageManager::getInstace() {
    static LanguageManager* instance = new LanguageManager();
    return instance;
}

// A new rapidjson document is null, not an object. Making all three objects lets a lookup made
// before init() find an empty table and fall back.
LanguageManager::LanguageManager() {
    makeEmptyObject(baseTable);
    makeEmptyObject(languageTable);
    makeEmptyObject(styleTable);
}

void LanguageManager::makeEmptyObject(rapidjson::Document& doc) {
    doc.SetObject();
}

void LanguageManager::loadTable(const std::string& path, rapidjson::Document& doc) {
    auto* files = engine::FileUtils::getInstance();
    std::string full = files->fullPathForFilename(path);
    if (full.empty()) {
        return;
    }
    std::string text = files->getStringFromFile(full);
    rapidjson::Document parsed;
    // Only an object can be a table; anything else leaves the one before.
    if (JsonUtil::parse(parsed, text) && parsed.IsObject()) {
        // Parsing went into a separate document, so doc is touched only after success. Swap
        // exchanges the allocators along with the values, which keeps the memory behind the new
        // table alive in doc.
        doc.Swap(parsed);
    }
}

void LanguageManager::init(const std::string& /*deviceLanguage*/) {
    languageCode = engine::UserDefault::getInstance()->getStringForKey(KEY_LANGUAGE_CODE,
                                                                       DEFAULT_LANGUAGE_CODE);
    loadTable(kStyleFile, styleTable);
    loadTable(kBaseFile, baseTable);
    // loadTable() keeps the previous content when it fails, so the table is emptied first;
    // otherwise texts of an earlier language could remain.
    makeEmptyObject(languageTable);
    if (languageCode == DEFAULT_LANGUAGE_CODE) {
        return;
    }
    initLocaleLanguage();
}

void LanguageManager::initLocaleLanguage() {
    const auto& languages = getLanguages();
    auto it = std::find_if(languages.begin(), languages.end(),
                           [this](const Language& l) { return languageCode == l.code; });
    // An unknown code reads the English file as its language table.
    loadTable(it != languages.end() ? it->file : kBaseFile, languageTable);
}

// The code is stored as given, without a check against the language list. If the new file can't be
// loaded, the emptied table makes the texts come from English and not from the language before.
void LanguageManager::changeLanguage(const std::string& code) {
    makeEmptyObject(languageTable);
    auto* store = engine::UserDefault::getInstance();
    store->setStringForKey(KEY_LANGUAGE_CODE, code);
    store->flush();
    languageCode = code;
    if (languageCode == DEFAULT_LANGUAGE_CODE) {
        return;
    }
    initLocaleLanguage();
}

// With German chosen, a code missing from de.json is looked up in en.json, and one missing from
// both is returned itself, so a label shows its code instead of nothing. A member that isn't a
// string counts as missing.
std::string LanguageManager::getText(const std::string& code) const {
    for (const rapidjson::Document* table : {&languageTable, &baseTable}) {
        const rapidjson::Value* text = JsonUtil::findMember(*table, code);
        if (text && text->IsString()) {
            return std::string(text->GetString(), text->GetStringLength());
        }
    }
    return code;
}

std::string LanguageManager::getItemText() const {
    return getText("item_txt_hint");
}

std::string LanguageManager::getEpisodeName(int episode) const {
    std::string code;
    // Pads the number to three digits: episode 7 looks up "episode_title_007".
    StringUtil::formatStr(code, "episode_title_%03d", episode);
    return getText(code);
}

std::unique_ptr<FontStyle> LanguageManager::getDefaultFontStyle() {
    // Stroke and shadow sizes keep their zero defaults from FontStyle; only their colours are set
    // here.
    auto style = std::make_unique<FontStyle>();
    style->fontname = kDefaultFontName;
    style->fontsize = kDefaultFontSize;
    style->fontcolor = ColorUtil::getHexToColor3B(kDefaultFontColor);
    style->strokecolor = engine::Color3B::BLACK;
    style->shadowcolor = engine::Color3B::WHITE;
    return style;
}

std::unique_ptr<FontStyle> LanguageManager::getFontStyle(const std::string& styleCode,
                                                         int fontSize) const {
    const rapidjson::Value* s = JsonUtil::findMember(styleTable, styleCode);
    if (!s || !s->IsObject()) {
        return getDefaultFontStyle();
    }
    auto style = std::make_unique<FontStyle>();
    style->fontname = JsonUtil::getStr(*s, "fontname", "");
    if (style->fontname == kReplacedFontName) {
        style->fontname = kDefaultFontName;
    }
    // A request of 10 yields the style's own size, while 11 is used as it is.
    style->fontsize = fontSize > kStyleSizeLimit ? fontSize : JsonUtil::getInt(*s, "fontsize", 0);

    // A style without a usable text colour takes the default style's.
    std::string fontColor = JsonUtil::getStr(*s, "fontcolor", "");
    style->fontcolor =
        fontColor.empty() ? ColorUtil::getHexToColor3B(kDefaultFontColor) : colourOf(fontColor);

    float stroke = JsonUtil::getFloat(*s, "strokesize");
    // A positive width grows by half a unit and is at least 2: 1 becomes 2 and 3 becomes 3.5. Zero
    // or a negative width means no stroke.
    style->strokesize = stroke > 0.f ? std::max(stroke + 0.5f, 2.0f) : 0.f;
    // Absent or empty outline and shadow colours are white.
    style->strokecolor = colourOf(JsonUtil::getStr(*s, "strokecolor", ""));
    style->shadowsize = JsonUtil::getFloat(*s, "shadowsize");
    style->shadowcolor = colourOf(JsonUtil::getStr(*s, "shadowcolor", ""));
    style->shadowdistance = JsonUtil::getFloat(*s, "shadowdistance");
    style->shadowopacity = JsonUtil::getFloat(*s, "shadowopacity");
    style->bold = JsonUtil::getInt(*s, "bold", 0) == 1;
    return style;
}

// Only Korean, Japanese and Chinese name a substitute. The null test matters, since building a
// std::string from a null pointer is undefined.
std::string LanguageManager::getFontName(const std::string& fontName) const {
    for (const Language& l : getLanguages()) {
        if (languageCode == l.code && l.fontSubstitute) {
            return l.fontSubstitute;
        }
    }
    return fontName;
}
