// Every text the game shows has every character in the font file its text box draws it with.
#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <set>
#include <string>

#include "AssetFiles.h"
#include "assetkit/CityCatalog.h"
#include "assetkit/Generator.h"
#include "assetkit/StyleCatalog.h"
#include "assetkit/TextCatalog.h"

using namespace assetkit::testing;
using assetkit::kLanguages;

namespace {

std::u32string decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + k < s.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

bool intl(const std::string& s) {
    for (char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

// The font file a text box opens for a style's font name.
std::string fileFor(const std::string& fontName) {
    if (fontName == "GROBOLD") {
        return "fonts/GROBOLD.ttf";
    }
    if (fontName == "Berlin Sans FB Demi") {
        return "fonts/BerlinSansFBDemi-Bold.ttf";
    }
    if (fontName == "NanumGothicBold") {
        return "fonts/NanumGothicBold.ttf";
    }
    return "fonts/ArialBold.ttf";
}

class Fonts {
  public:
    explicit Fonts(const std::filesystem::path& root) : root_(root) { FT_Init_FreeType(&lib_); }
    ~Fonts() {
        for (auto& [path, face] : faces_) {
            FT_Done_Face(face);
        }
        FT_Done_FreeType(lib_);
    }
    // The characters of `text` the font lacks; line breaks are layout, not glyphs.
    std::string missing(const std::string& file, const std::string& text) {
        FT_Face f = face(file);
        if (f == nullptr) {
            return "(cannot open " + file + ")";
        }
        std::string gaps;
        for (char32_t cp : decode(text)) {
            if (cp != '\n' && FT_Get_Char_Index(f, cp) == 0) {
                char buf[16];
                std::snprintf(buf, sizeof buf, "U+%04X ", static_cast<unsigned>(cp));
                gaps += buf;
            }
        }
        return gaps;
    }

  private:
    FT_Face face(const std::string& file) {
        auto it = faces_.find(file);
        if (it != faces_.end()) {
            return it->second;
        }
        FT_Face f = nullptr;
        if (FT_New_Face(lib_, (root_ / file).c_str(), 0, &f) != 0) {
            f = nullptr;
        }
        faces_[file] = f;
        return f;
    }
    std::filesystem::path root_;
    FT_Library lib_ = nullptr;
    std::map<std::string, FT_Face> faces_;
};

struct Shown {
    std::string code;
    std::string text;
};

// Every text code and every landmark name, in one language.
std::vector<Shown> texts(size_t language) {
    std::vector<Shown> out;
    for (const auto& e : assetkit::TextCatalog::all()) {
        out.push_back({e.code, e.texts[language]});
    }
    for (int n = 1; n <= 96; ++n) {
        out.push_back(
            {"landmark " + std::to_string(n), assetkit::CityCatalog::landmark(n).names[language]});
    }
    return out;
}

class FontCoverage : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<TempDir>("fonts");
        assetkit::GeneratorOptions o;
        o.interface = o.sounds = o.texts = o.shares = false;
        assetkit::AssetList plan = assetkit::Generator::plan(o);
        for (const auto& item : plan.items()) {
            if (item.kind == "font") {
                auto out = resources() / item.path;
                std::filesystem::create_directories(out.parent_path());
                item.make(out.string());
            }
        }
    }
    static void TearDownTestSuite() { dir_.reset(); }
    static std::filesystem::path resources() { return dir_->path() / "resources"; }
    static std::unique_ptr<TempDir> dir_;
};

std::unique_ptr<TempDir> FontCoverage::dir_;

}  // namespace

TEST_F(FontCoverage, TheDisplayFontHasEveryCharacterOfEveryLanguage) {
    Fonts fonts(resources());
    for (size_t l = 0; l < kLanguages.size(); ++l) {
        for (const Shown& s : texts(l)) {
            std::string gaps = fonts.missing("fonts/GROBOLD.ttf", s.text);
            EXPECT_TRUE(gaps.empty()) << s.code << " in " << kLanguages[l] << ": " << gaps;
        }
    }
}

TEST_F(FontCoverage, EveryStyleHasEveryCharacterOfEveryTextInEveryLanguage) {
    // A text box draws with its style's font, and switches to the language's own font when
    // the text holds non-ASCII characters: Korean to its gothic face, Chinese and Japanese to
    // the platform's font, which is not ours to check.
    Fonts fonts(resources());
    std::set<std::string> names;
    for (const auto& st : assetkit::StyleCatalog::all()) {
        names.insert(st.fontname);
    }
    ASSERT_FALSE(names.empty());
    for (size_t l = 0; l < kLanguages.size(); ++l) {
        for (const std::string& name : names) {
            for (const Shown& s : texts(l)) {
                // A language's own name is written in its own script whatever the player's
                // language, so it is drawn the way that language draws its texts.
                std::string lang = kLanguages[l];
                for (const char* own : kLanguages) {
                    std::string file = std::string(own) == "ko" ? "kr" : own;
                    if (s.code == "common_txt_" + file) {
                        lang = own;
                    }
                }
                bool international = intl(s.text);
                if (international && (lang == "ja" || lang == "zh")) {
                    continue;
                }
                std::string file =
                    fileFor(international && lang == "ko" ? std::string("NanumGothicBold") : name);
                std::string gaps = fonts.missing(file, s.text);
                EXPECT_TRUE(gaps.empty())
                    << s.code << " in " << lang << " with " << file << ": " << gaps;
            }
        }
    }
}

TEST_F(FontCoverage, TheCheckFindsACharacterAFontLacks) {
    Fonts fonts(resources());
    EXPECT_EQ(fonts.missing("fonts/ArialBold.ttf", "Seoul 서울"), "U+C11C U+C6B8 ");
    EXPECT_EQ(fonts.missing("fonts/ArialBold.ttf", "Zürich\n"), "");
}
