/*
 * Compares the names that source code asks for with those the generator, the text catalogue and
 * the style catalogue provide. provide gathers the three sets and missing lists each request that
 * finds no match in its own set. One test sends a small sample with known gaps through this path,
 * to show that gaps are noticed; the other sends the game's source tree and expects none.
 */
#include <gtest/gtest.h>

#include <set>

#include "SourceScan.h"
#include "assetkit/Generator.h"
#include "assetkit/StyleCatalog.h"
#include "assetkit/TextCatalog.h"

using namespace assetkit::testing;

namespace {

struct Provided {
    std::set<std::string> assets, texts, styles;
};

// The sets are built on the first call and kept for the whole run, so missing can call this for
// each request at no real cost.
const Provided& provide() {
    static const Provided p = [] {
        Provided out;
        for (const auto& [root, path] : assetkit::Generator::plannedPaths("0006")) {
            // Paths under other roots stay out of the set, so a literal that matched only one of
            // those would be reported.
            if (root == assetkit::Root::Resources) {
                out.assets.insert(path);
            }
        }
        for (const auto& e : assetkit::TextCatalog::all()) {
            out.texts.insert(e.code);
        }
        for (const auto& s : assetkit::StyleCatalog::all()) {
            out.styles.insert(s.code);
        }
        return out;
    }();
    return p;
}

// Gaps come out as assets, then texts, then styles, each in source order and with repeats kept.
// The sample test compares the whole list, so it depends on this order.
std::vector<std::string> missing(const Requests& r) {
    std::vector<std::string> out;
    for (const Wanted& w : r.assets) {
        // Only assets may match as a prefix, since code can join a folder and a file name at run
        // time. Texts and styles need the full code or a format.
        if (!provided(w.literal, provide().assets, true)) {
            out.push_back(w.literal + " (" + w.where + ")");
        }
    }
    for (const Wanted& w : r.texts) {
        if (!provided(w.literal, provide().texts, false)) {
            out.push_back(w.literal + " (" + w.where + ")");
        }
    }
    for (const Wanted& w : r.styles) {
        if (!provided(w.literal, provide().styles, false)) {
            out.push_back(w.literal + " (" + w.where + ")");
        }
    }
    return out;
}

}  // namespace

TEST(SourceScan, FindsAssetsTextsAndStylesAndReportsWhatIsMissing) {
    const std::string sample = R"(
        auto a = ImageManager::getSprite("images/common/btn/btn_x.png");
        auto b = "images/common/btn/btn_nowhere.png";
        std::string flag = "images/common/flag/" + code + ".png";
        formatStr(name, "images/landmark/%d.png", n);
        formatStr(name, "images/landmark/%d.gif", n);
        formatStr(code, "episode_title_%03d", e);
        box->setCode("popup_title_pause");
        box->setCode("popup_title_nothing_here");
        TextBox::create(100, 30, "popup_sans_002", 30, 4, 2, 0, 0);
        TextBox::create(100, 30, "popup_sans_099", 30, 4, 2, 0, 0);
        play("sound/stage/find_place.mp3");
        play("sound/stage/find_nothing.mp3");
        dispatch("tutorial_close");
    )";
    Requests r = scanText(sample, "sample");
    // The lone ".png" in the flag line is a literal too, but it starts with none of the asset
    // folders and is not counted. The flag folder itself is, which makes seven.
    EXPECT_EQ(r.assets.size(), 7u);
    EXPECT_EQ(r.texts.size(), 3u);
    // The dispatched tutorial_close fits none of the three patterns, so it appears in no list.
    EXPECT_EQ(r.styles.size(), 2u);
    std::vector<std::string> gaps = missing(r);
    std::vector<std::string> expected = {
        "images/common/btn/btn_nowhere.png (sample)", "images/landmark/%d.gif (sample)",
        "sound/stage/find_nothing.mp3 (sample)", "popup_title_nothing_here (sample)",
        "popup_sans_099 (sample)"};
    // The flag folder passes as a prefix and the .png format by its pattern. The .gif format
    // matches no planned name, so it is a gap.
    EXPECT_EQ(gaps, expected);
}

TEST(SourceScan, EverythingTheGameAsksForIsGenerated) {
    Requests r = scanTree(std::filesystem::path(ASSETKIT_SOURCE_DIR) / "game");
    std::vector<std::string> gaps = missing(r);
    // Adds one failure for each gap, so a single run shows them all.
    for (const std::string& g : gaps) {
        ADD_FAILURE() << "not in the generated set: " << g;
    }
}
