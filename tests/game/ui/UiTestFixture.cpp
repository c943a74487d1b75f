/*
 * Builds a private resource folder for each UI test, points the engine's singletons at it, and
 * compares a drawn scene with a stored picture. SetUp writes the files first, then redirects file
 * lookup, and only then loads the texts and creates the scene, since the later steps depend on the
 * earlier ones. TearDown takes this apart again, because the singletons outlive a single test and
 * would carry paths and textures into the next one. The other helpers need the folder, scene and
 * runner that SetUp leaves behind.
 */
#include "game/ui/UiTestFixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/nodes/RenderTexture.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "net/NetworkHandler.h"
#include "text/LanguageManager.h"

namespace fs = std::filesystem;

namespace {

// The position in this table picks the colour: SetUp numbers the rows from 1 and uses the number
// as the seed. A row added in the middle recolours the pictures after it, and with them the
// screenshots that show them, so new rows belong at the end.
constexpr FixturePicture kPictures[] = {
    {"images/common/default.png", 64, 64},
    {"images/common/frame/frame_brown.png", 100, 100},
    {"images/common/cbg/cbg_brown.png", 100, 80},
    {"images/common/btn/btn_yellow.png", 226, 66},
    {"images/common/btn/btn_yb.png", 100, 100},
    {"images/common/btn/btn_bb.png", 100, 100},
    {"images/common/btn/btn_nb.png", 100, 100},
    {"images/common/btn/btn_x.png", 62, 62},
    {"images/common/btn/btn_facebook_signin.png", 400, 76},
    {"images/common/btn/btn_apple_signin.png", 400, 76},
    {"images/common/icon/facebook.png", 36, 36},
    {"images/common/character/normal.png", 180, 155},
    {"images/common/character/happy.png", 180, 155},
    {"images/common/character/tears.png", 180, 155},
    {"images/common/character/surprised.png", 160, 160},
    {"images/common/character/shadow.png", 110, 24},
    {"images/popup/common/wifi.png", 150, 120},
    {"images/popup/common/maintenance.png", 150, 120},
    {"images/popup/common/hat.png", 110, 66},
    {"images/login/bg.jpg", 960, 640},
    {"images/login/logo.png", 560, 260},
    {"images/panels/top_bar.png", 10, 82},
};

// The game's font files are free fonts under the game's names; the same ones here.
constexpr std::pair<const char*, const char*> kFonts[] = {
    {"fonts/ArialBold.ttf", "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"},
    {"fonts/BerlinSansFBDemi-Bold.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
    {"fonts/GROBOLD.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"fonts/NanumGothicBold.ttf", "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"},
};

// Written out as fonts/en.json by SetUp; useTexts can replace the whole table for one test.
constexpr char kTexts[] = R"({
  "common_button_login": "Log in", "common_button_logout": "Log out",
  "common_button_play": "Play", "common_button_okay": "OK",
  "common_button_quit_now": "Quit now", "common_button_retry": "Retry",
  "common_button_restart": "Restart", "common_txt_loading": "Loading...",
  "popup_title_quitgame": "Quit Game", "popup_msg_quitgame": "Do you want to quit the game?",
  "popup_title_reconnect": "Connection Lost",
  "popup_msg_reconnect": "The connection was lost. Try again?",
  "popup_title_restart": "Restart", "popup_msg_restart": "Please restart to continue.",
  "popup_title_check_connect": "No Connection",
  "popup_msg_check_connect": "Please check your internet connection.",
  "popup_title_facebookerror": "Facebook",
  "popup_title_payment_success": "Thank You!",
  "popup_msg_payment_success": "Your items have arrived.",
  "popup_title_payment_failure": "Payment Failed",
  "popup_msg_payment_failure": "The purchase did not go through."
})";

// Written out as fonts/fontstyle.json. The test_ entries differ in which effects they carry: none,
// stroke with shadow, and a font name that has no file among kFonts.
constexpr char kStyles[] = R"({
  "popup_sans_002": {"fontname":"Berlin Sans FB Demi","fontsize":45,"fontcolor":"#FFFFFF",
                     "strokesize":3,"strokecolor":"#8B4A1F"},
  "popup_sans_005": {"fontname":"Berlin Sans FB Demi","fontsize":35,"fontcolor":"#5F2B11"},
  "popup_arial_011": {"fontname":"Arial","fontsize":24,"fontcolor":"#FFFFFF",
                      "strokesize":2.5,"strokecolor":"#6B3212"},
  "btn_sans_001": {"fontname":"Berlin Sans FB Demi","fontsize":35,"fontcolor":"#FFFFFF",
                   "strokesize":2,"strokecolor":"#8A4B00"},
  "btn_sans_002": {"fontname":"Berlin Sans FB Demi","fontsize":38,"fontcolor":"#FFFFFF",
                   "strokesize":2,"strokecolor":"#173E8C"},
  "test_plain": {"fontname":"Arial","fontsize":20,"fontcolor":"#102030"},
  "test_effects": {"fontname":"GROBOLD","fontsize":20,"fontcolor":"#C08040",
                   "strokesize":3,"strokecolor":"#203040","shadowsize":2,
                   "shadowcolor":"#405060"},
  "test_lucky": {"fontname":"Luckiest Guy","fontsize":30,"fontcolor":"#FFFFFF"}
})";

// A distinct opaque colour per picture, with a darker rim so edges show in screenshots.
void writePicture(const fs::path& file, int w, int h, std::uint32_t seed) {
    // Each channel lands between 60 and 239, so it fits a byte and stays visible once halved for
    // the rim. Seed 1 gives 113, 157, 91. Seeds that are 180 apart give the same colour.
    const std::uint8_t r = static_cast<std::uint8_t>(60 + (seed * 53) % 180);
    const std::uint8_t g = static_cast<std::uint8_t>(60 + (seed * 97) % 180);
    const std::uint8_t b = static_cast<std::uint8_t>(60 + (seed * 31) % 180);
    // Both sides are widened before multiplying, so the byte count is not computed in int.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The rim is three pixels wide on each side, so a picture no more than 6 pixels wide
            // or high is all rim.
            const bool rim = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
            std::uint8_t* p = px.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            p[0] = rim ? r / 2 : r;
            p[1] = rim ? g / 2 : g;
            p[2] = rim ? b / 2 : b;
            // Full opacity, so straight and premultiplied alpha would hold the same bytes.
            p[3] = 255;
        }
    }
    // The table's paths are nested, and saving needs the folder to be there.
    fs::create_directories(file.parent_path());
    engine::RefPtr<engine::Image> image = engine::Image::createFromStraightRgba(w, h, px.data());
    // A fatal assertion leaves only this function. The caller's loop goes on with the next
    // picture, though the test is already marked as failed.
    ASSERT_TRUE(image->saveToPng(file.string())) << file;
}

}  // namespace

// A fatal failure in here makes gtest skip the test body but still run TearDown, which therefore
// has to cope with a scene and runner that were not created yet.
void UiTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Names of parameterised tests contain slashes, which would turn the one folder name into
    // nested folders.
    std::replace(name.begin(), name.end(), '/', '_');
    // The process id keeps test processes that run side by side out of each other's folders, and
    // the test name does the same for tests within one process.
    root = fs::path(::testing::TempDir()) /
           ("gg_ui_" + std::to_string(static_cast<long>(::getpid())) + "_" + name);
    // Process ids get reused, so a folder left by an aborted run could still be here;
    // create_symlink below would fail on its old links.
    fs::remove_all(root);
    // Neither create_symlink nor ofstream creates missing parent folders.
    fs::create_directories(root / "fonts");
    fs::create_directories(root / "store");
    std::uint32_t seed = 1;
    for (const FixturePicture& p : kPictures) {
        writePicture(root / p.path, p.width, p.height, seed++);
    }
    // This name is the font's path inside the folder and hides the test name above for the length
    // of the loop.
    for (auto [name, source] : kFonts) {
        ASSERT_TRUE(fs::exists(source)) << source;
        fs::create_symlink(source, root / name);
    }
    // The temporary streams close at the end of their statements, so the tables are complete on
    // disk before the language manager is initialised below.
    std::ofstream(root / "fonts/en.json") << kTexts;
    std::ofstream(root / "fonts/fontstyle.json") << kStyles;
    std::ofstream(root / "fonts/kr.json") << R"({"common_button_play":"시작"})";

    // Dropped before the writable path changes, so that an instance from an earlier test is not
    // kept with that test's values.
    engine::UserDefault::destroyInstance();
    auto* files = engine::FileUtils::getInstance();
    // The trailing slash marks the string as a folder for code that simply appends a file name.
    files->setWritablePath((root / "store").string() + "/");
    files->setSearchPaths({root.string() + "/"});
    // A name that the search path doesn't know is passed on unchanged, so absolute paths still
    // work.
    engine::Graphics::getInstance()->setFileResolver([](const std::string& path) {
        std::string full = engine::FileUtils::getInstance()->fullPathForFilename(path);
        return full.empty() ? path : full;
    });
    // Textures are dropped because another test may have loaded a different picture under the same
    // name.
    engine::TextureCache::getInstance()->removeAllTextures();
    LanguageManager::getInstace()->init("en");

    // The size is set before the scene is created, so that layout code sees the final dimensions.
    setScreen(960.f, 640.f);
    scene = engine::Scene::create();
    GameManager::getInstance()->changeScene(scene, SCENE_LOGIN);
    runner = std::make_unique<engine::HeadlessRunner>();
}

// Users go before what they use: the runner first, then the game's managers, then the fixture's
// own scene reference, and the Director last of these. The folder is deleted at the very end, when
// the lookup no longer points to it.
void UiTest::TearDown() {
    runner.reset();
    NetworkHandler::destroyInstance();
    GameManager::destroyInstance();
    scene = nullptr;
    engine::Director::reset();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::Graphics::getInstance()->setFileResolver(nullptr);
    // A test may have switched the language, and the manager is shared with the next one.
    LanguageManager::getInstace()->changeLanguage("en");
    engine::UserDefault::destroyInstance();
    engine::FileUtils::getInstance()->setSearchPaths({});
    // With an error code remove_all doesn't throw, so a failed clean-up doesn't fail the test. The
    // font links are removed as links and their targets stay.
    std::error_code ec;
    fs::remove_all(root, ec);
}

// Frame and design area get the same size, so SHOW_ALL scales by 1 and adds no borders: one design
// unit is one pixel. Fractions are cut off for the game's content size.
void UiTest::setScreen(float width, float height) {
    engine::View* view = engine::Director::getInstance()->getOpenGLView();
    view->setFrameSize({width, height});
    view->setDesignResolutionSize(width, height, engine::ResolutionPolicy::SHOW_ALL);
    GameConfig::getInstance()->setContentSize(static_cast<int>(width), static_cast<int>(height));
}

void UiTest::wait(float seconds) {
    runner->stepSeconds(seconds);
}

// The seeds run 107, 114, 121 and so on, away from the low numbers SetUp uses. The counter starts
// at 0 for each test, so a picture's colour depends on the order of calls within that test.
void UiTest::addPicture(const std::string& path, int width, int height) {
    writePicture(root / path, width, height, ++extraPictures * 7 + 100);
}

void UiTest::addPictures(std::span<const FixturePicture> pictures) {
    for (const FixturePicture& p : pictures) {
        addPicture(p.path, p.width, p.height);
    }
}

// Opening the files truncates them, so keys from the default tables that the new ones lack are
// gone, not merged.
void UiTest::useTexts(const char* texts, const char* styles) {
    std::ofstream(root / "fonts/en.json") << texts;
    std::ofstream(root / "fonts/fontstyle.json") << styles;
    LanguageManager::getInstace()->init("en");
}

// The drawing is 960 x 640 whatever setScreen was last given. Update mode stores it and returns
// without comparing anything.
void UiTest::expectScreenshot(const fs::path& referenceDir, const std::string& name) {
    // A pixel counts as changed when one channel moved by more than this; up to this share
    // of changed pixels passes (font rasterisers differ a little).
    constexpr int kChannelTolerance = 48;
    // For 614400 pixels this allows 1843 changed ones; 1844 fail.
    constexpr double kChangedShare = 0.003;
    auto target = engine::RenderTexture::create(960, 640);
    // Opaque black gives the parts that no node covers a fixed colour.
    target->beginWithClear(0.f, 0.f, 0.f, 1.f);
    target->drawNode(scene);
    target->end();
    engine::RefPtr<engine::Image> actual = target->newImage();
    ASSERT_NE(actual, nullptr);

    const fs::path reference = referenceDir / (name + ".png");
    // Only the variable's presence counts, so even a value of 0 switches to update mode.
    if (std::getenv("GG_UPDATE_SCREENSHOTS")) {
        fs::create_directories(referenceDir);
        ASSERT_TRUE(actual->saveToPng(reference.string()));
        return;
    }
    // Kept beside the test's root and not in it, so that the picture survives TearDown.
    const fs::path kept = fs::path(::testing::TempDir()) / (name + ".actual.png");
    engine::RefPtr<engine::Image> expected = engine::Image::createFromFile(reference.string());
    // A missing reference is a failure; it is not created silently, as the test would then pass
    // without having compared anything.
    if (!expected) {
        actual->saveToPng(kept.string());
        FAIL() << "no reference " << reference << "; this run's picture is " << kept;
    }
    // Equal sizes are required before the loop, which reads both images at the same coordinates.
    ASSERT_EQ(expected->getWidth(), actual->getWidth());
    ASSERT_EQ(expected->getHeight(), actual->getHeight());
    long changed = 0;
    for (int y = 0; y < actual->getHeight(); ++y) {
        for (int x = 0; x < actual->getWidth(); ++x) {
            const engine::Color4B a = actual->getPixel(x, y);
            const engine::Color4B e = expected->getPixel(x, y);
            // The channel that moved furthest decides: a shift of 48 is tolerated, 49 counts.
            // Alpha is not compared.
            const int d = std::max({std::abs(a.r - e.r), std::abs(a.g - e.g), std::abs(a.b - e.b)});
            if (d > kChannelTolerance) {
                ++changed;
            }
        }
    }
    const double share = static_cast<double>(changed) / (actual->getWidth() * actual->getHeight());
    if (share > kChangedShare) {
        actual->saveToPng(kept.string());
    }
    EXPECT_LE(share, kChangedShare) << changed << " pixels differ; this run's picture is " << kept;
}
