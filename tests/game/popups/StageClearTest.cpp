// The end-of-stage banner: its stamp and faces by the result, the faces taking turns, and
// its own close 1.5 s after it has opened.

#include <vector>

#include "engine/nodes/Sprite.h"
#include "game/popups/StagePopupFixture.h"
#include "popups/stage/StageClear.h"
#include "support/EngineTest.h"
#include "ui/ImageManager.h"

namespace {

class StageClearTest : public StagePopupTest {};

// Without a landmark, zero stars give the failed stamp and tears, one and two share the finish
// stamp, and three give the win stamp. A landmark shows success and the happy face even with zero
// stars.
TEST_F(StageClearTest, TheStampAndTheSecondFaceFollowTheResult) {
    const struct {
        int stars;
        bool landmark;
        const char* banner;
        const char* face;
    } cases[] = {
        {0, false, "images/popup/stage/failed.png", "images/common/character/tears.png"},
        {1, false, "images/popup/stage/finish.png", "images/common/character/happy.png"},
        {2, false, "images/popup/stage/finish.png", "images/common/character/happy.png"},
        {3, false, "images/popup/stage/win.png", "images/common/character/happy.png"},
        {0, true, "images/popup/stage/stage_success.png", "images/common/character/happy.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.banner);
        auto banner = StageClear::create(c.stars, c.landmark);
        auto* stamp =
            dynamic_cast<engine::Sprite*>(banner->getContentByTag(StageClear::TAG_BANNER));
        ASSERT_NE(stamp, nullptr);
        EXPECT_EQ(stamp->getTexture(), ImageManager::getTexture(c.banner));
        expectNear(stamp->getPosition(), {0.f, -88.f});
        auto* b = dynamic_cast<engine::Sprite*>(banner->getContentByTag(StageClear::TAG_FACE_B));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getTexture(), ImageManager::getTexture(c.face));
        expectNear(b->getPosition(), {0.f, 64.f});
    }
}

TEST_F(StageClearTest, TheFacesTakeTurnsAndTheBannerClosesItself) {
    int closed = 0;
    auto banner = StageClear::create(3, false);
    banner->setCallback([&](Result) { ++closed; });
    GameManager::getInstance()->showPopup(banner, false);
    engine::Node* a = banner->getContentByTag(StageClear::TAG_FACE_A);
    engine::Node* b = banner->getContentByTag(StageClear::TAG_FACE_B);
    // The opening is waited out frame by frame, with a limit of 120 frames, or 2 s, so a banner
    // that never gets ready fails the assertion instead of hanging the test.
    int frames = 0;
    while (!banner->isReady() && frames < 120) {
        wait(1.f / 60.f);
        ++frames;
    }
    ASSERT_TRUE(banner->isReady());
    // Opened: 1.5 s from now it closes, the faces alternating meanwhile.
    for (int frame = 0; frame < 84; ++frame) {
        wait(1.f / 60.f);
        // Both faces may be hidden at once, but they may not be visible together.
        EXPECT_FALSE(a->isVisible() && b->isVisible()) << frame;
    }
    EXPECT_FALSE(banner->isClosing());
    wait(0.2f);
    EXPECT_TRUE(banner->isClosing());
    // The callback fires at the end of the closing animation, not when closing starts.
    wait(0.3f);
    EXPECT_EQ(closed, 1);
}

}  // namespace
