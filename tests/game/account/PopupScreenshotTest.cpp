// Each system prompt and payment notice drawn on the CPU and compared with a stored picture,
// so a piece that moves, grows or goes missing shows. Run with GG_UPDATE_SCREENSHOTS=1 to
// store the current pictures as the new references.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "account/NoticePopup.h"
#include "account/SystemPopup.h"
#include "app/GameManager.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/render/Image.h"
#include "engine/scene/LayerColor.h"
#include "game/ui/UiTestFixture.h"

namespace fs = std::filesystem;

namespace {

// A pixel counts as changed when one channel moved by more than this.
constexpr int kChannelTolerance = 48;
// Up to this share of changed pixels passes (font rasterisers differ a little).
constexpr double kChangedShare = 0.003;

struct Shot {
    const char* name;
    bool notice;
    int kind;
};

void PrintTo(const Shot& shot, std::ostream* os) {
    *os << shot.name;
}

class PopupScreenshotTest : public UiTest, public ::testing::WithParamInterface<Shot> {
  protected:
    static fs::path referenceDir() { return fs::path(__FILE__).parent_path() / "reference"; }

    engine::RefPtr<engine::Image> draw() {
        auto target = engine::RenderTexture::create(960, 640);
        target->beginWithClear(0.f, 0.f, 0.f, 1.f);
        target->drawNode(scene);
        target->end();
        return target->newImage();
    }
};

TEST_P(PopupScreenshotTest, MatchesTheStoredPicture) {
    const Shot& shot = GetParam();
    scene->addChild(engine::LayerColor::create({90, 140, 190, 255}), -1);
    engine::RefPtr<BasePopup> popup;
    if (shot.notice) {
        popup = NoticePopup::create(shot.kind, "", nullptr);
    } else {
        popup = SystemPopup::create(shot.kind, "", nullptr);
    }
    ASSERT_NE(popup, nullptr);
    GameManager::getInstance()->showPopup(popup, false);
    // In place, before a notice closes itself.
    runner->stepSeconds(0.6f);
    ASSERT_TRUE(popup->isReady());
    engine::RefPtr<engine::Image> actual = draw();
    ASSERT_NE(actual, nullptr);

    const fs::path reference = referenceDir() / (std::string(shot.name) + ".png");
    if (std::getenv("GG_UPDATE_SCREENSHOTS")) {
        fs::create_directories(referenceDir());
        ASSERT_TRUE(actual->saveToPng(reference.string()));
        return;
    }
    const fs::path kept = fs::path(::testing::TempDir()) / (std::string(shot.name) + ".actual.png");
    engine::RefPtr<engine::Image> expected = engine::Image::createFromFile(reference.string());
    if (!expected) {
        actual->saveToPng(kept.string());
        FAIL() << "no reference " << reference << "; this run's picture is " << kept;
    }
    ASSERT_EQ(expected->getWidth(), actual->getWidth());
    ASSERT_EQ(expected->getHeight(), actual->getHeight());
    long changed = 0;
    for (int y = 0; y < actual->getHeight(); ++y) {
        for (int x = 0; x < actual->getWidth(); ++x) {
            const engine::Color4B a = actual->getPixel(x, y);
            const engine::Color4B e = expected->getPixel(x, y);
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

INSTANTIATE_TEST_SUITE_P(
    Kinds, PopupScreenshotTest,
    ::testing::Values(Shot{"system_exit", false, POPUP_EXIT},
                      Shot{"system_lost_connect", false, POPUP_LOST_CONNECT},
                      Shot{"system_lost_internet", false, POPUP_LOST_INTERNET},
                      Shot{"notice_payment_success", true, POPUP_PAYMENT_SUCCESS},
                      Shot{"notice_payment_fail", true, POPUP_PAYMENT_FAIL}),
    [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
