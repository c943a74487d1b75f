/*
 * Checks SpriteAnimation by turning its texture rectangle back into a frame number. The fixture
 * caches a small sheet, and play() steps the scene and lists what is shown after each step, for
 * comparison with the list a loop count and end rule should give. Frame times are passed in and
 * not measured, so the results do not depend on the speed of the machine.
 */
#include "ui/SpriteAnimation.h"

#include <vector>

#include "game/ui/GraphicsFixture.h"

namespace {

// A 3 x 2 sheet of 10 x 10 frames, 70 ms a frame.
class SpriteAnimationTest : public GraphicsTest {
  protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        sheet = cachePicture("sheet.png", 30, 20);
    }
    engine::RefPtr<SpriteAnimation> make(int frameCount) {
        auto anim = SpriteAnimation::create(sheet, 10, 10, 70, frameCount, false, false);
        scene->addChild(anim);
        return anim;
    }
    // The frame a sprite shows, from its texture rectangle.
    static int shown(const SpriteAnimation* anim) {
        const engine::Rect& r = anim->getTextureRect();
        // Three frames to a row: origin (20, 10) is row 1, column 2, so 1 * 3 + 2 = 5.
        return static_cast<int>(r.origin.y / 10.f) * 3 + static_cast<int>(r.origin.x / 10.f);
    }
    // Frames of 75 ms, each enough to move one frame on; the frames shown after each.
    std::vector<int> play(SpriteAnimation* anim, int n) {
        std::vector<int> seen;
        for (int i = 0; i < n; ++i) {
            // Even if the 5 ms beyond a frame's 70 were carried over, seven steps would gather 35
            // ms, too little to skip a frame.
            frames(1, 0.075f);
            seen.push_back(anim->isVisible() ? shown(anim) : -1);
        }
        return seen;
    }

    engine::Texture2D* sheet = nullptr;
};

TEST_F(SpriteAnimationTest, SheetGeometry) {
    // A count of -1 yields the three frames of the first row, though the sheet has two rows.
    auto anim = make(-1);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->getColumns(), 3);
    EXPECT_EQ(anim->getFrameCount(), 3);
    EXPECT_EQ(anim->getContentSize(), engine::Size(10.f, 10.f));
    EXPECT_EQ(anim->getTextureRect(), engine::Rect(0.f, 0.f, 10.f, 10.f));
    anim->changeFrame(2);
    EXPECT_EQ(anim->getTextureRect(), engine::Rect(20.f, 0.f, 10.f, 10.f));
    auto full = make(6);
    full->changeFrame(4);
    EXPECT_EQ(full->getTextureRect(), engine::Rect(10.f, 10.f, 10.f, 10.f));
    // Past the last frame shows the last one.
    full->changeFrame(99);
    EXPECT_EQ(full->getFrame(), 5);
    EXPECT_EQ(full->getTextureRect(), engine::Rect(20.f, 10.f, 10.f, 10.f));
    EXPECT_EQ(SpriteAnimation::create(sheet, 0, 10, 70, 1, false, false), nullptr);
    EXPECT_EQ(SpriteAnimation::create(nullptr, 10, 10, 70, 1, false, false), nullptr);
}

TEST_F(SpriteAnimationTest, EndRules) {
    struct Case {
        int loops;
        bool resetToFirst, hideAtEnd;
        std::vector<int> seen;  // -1: hidden
        bool running;
    };
    // Frame 0 is showing at the start, so the sixth step is the first past the end. There one loop
    // hides, returns to 0 or stays on 5; 2 and -1 go round again, and 0 ends as 1 does.
    const std::vector<Case> cases = {
        {1, true, true, {1, 2, 3, 4, 5, -1, -1}, false},
        {1, true, false, {1, 2, 3, 4, 5, 0, 0}, false},
        {1, false, false, {1, 2, 3, 4, 5, 5, 5}, false},
        {2, true, false, {1, 2, 3, 4, 5, 0, 1}, true},
        {-1, true, false, {1, 2, 3, 4, 5, 0, 1}, true},
        {0, true, false, {1, 2, 3, 4, 5, 0, 0}, false},
    };
    for (const Case& c : cases) {
        auto anim = make(6);
        anim->runAnimation(c.loops, c.resetToFirst, c.hideAtEnd, 0);
        EXPECT_EQ(play(anim, 7), c.seen) << "loops " << c.loops;
        EXPECT_EQ(anim->isAnimating(), c.running) << "loops " << c.loops;
        anim->removeFromParent();
    }
}

TEST_F(SpriteAnimationTest, WaitsForTheFrameTimeAndNotWhileHidden) {
    auto anim = make(6);
    anim->runAnimation(-1, true, false, 0);
    frames(4, 0.016f);  // 64 ms
    EXPECT_EQ(anim->getFrame(), 0);
    frames(1, 0.016f);  // 80 ms
    EXPECT_EQ(anim->getFrame(), 1);
    anim->setVisible(false);
    // These 1.5 seconds are not made up for later: once visible again, one step moves just from 1
    // to 2.
    frames(20, 0.075f);
    EXPECT_EQ(anim->getFrame(), 1);
    anim->setVisible(true);
    frames(1, 0.075f);
    EXPECT_EQ(anim->getFrame(), 2);
    // Restarting continues from the frame shown.
    anim->runAnimation(1, true, false, 0);
    EXPECT_EQ(play(anim, 4), (std::vector<int>{3, 4, 5, 0}));
    EXPECT_FALSE(anim->isAnimating());
}

}  // namespace
