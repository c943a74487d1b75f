#pragma once

#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "text/FontStyle.h"

// Texts by code in the chosen language, with English and then the code itself as fallbacks,
// and text styles by code.
class LanguageManager {
  public:
    struct Language {
        const char* code;
        const char* file;
        const char* fontSubstitute;  // family for non-Latin texts; null keeps the given one
    };
    // The eight languages, in the order the language popup lists them.
    static const std::vector<Language>& getLanguages();

    static LanguageManager* getInstace();

    LanguageManager(const LanguageManager&) = delete;
    LanguageManager& operator=(const LanguageManager&) = delete;

    // The device's language is not consulted: the stored choice (default English) is.
    void init(const std::string& deviceLanguage);
    void initLocaleLanguage();
    void changeLanguage(const std::string& code);

    std::string getText(const std::string& code) const;
    std::string getItemText() const;
    std::string getEpisodeName(int episode) const;
    // A new style record; the default style when the code is unknown.
    std::unique_ptr<FontStyle> getFontStyle(const std::string& styleCode, int fontSize) const;
    static std::unique_ptr<FontStyle> getDefaultFontStyle();
    std::string getFontName(const std::string& fontName) const;

    std::string languageCode;

  private:
    LanguageManager();

    // Parses a resource file into doc; a missing or malformed file leaves doc as it was.
    static void loadTable(const std::string& path, rapidjson::Document& doc);
    static void makeEmptyObject(rapidjson::Document& doc);

    rapidjson::Document baseTable;
    rapidjson::Document languageTable;
    rapidjson::Document styleTable;
};
