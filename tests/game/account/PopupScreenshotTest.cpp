// Each system prompt and payment notice drawn on the CPU and compared with a stored picture,
// so a piece that moves, grows or goes missing shows. Run with GG_UPDATE_SCREENSHOTS=1 to
// store the current pictures as the new references.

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
    expectScreenshot(referenceDir(), shot.name);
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
