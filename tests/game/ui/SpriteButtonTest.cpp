/*
 * Sends touches to a SpriteButton in a running scene and looks at what reaches its click handler.
 * The fixture builds a button of fixed size and place whose handler counts clicks and keeps the
 * argument it was given; the tests touch it through the runner and then read the counter, the
 * pressed state and the look. Two taps within 150 ms count as one click, so a test that expects an
 * enabled button to answer a second tap lets that time pass first, by sleeping or by advancing the
 * timer.
 */
#include <chrono>
#include <string>
#include <thread>

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListeners.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "game/ui/UiTestFixture.h"
#include "support/EngineTest.h"
#include "text/TimerUtil.h"
#include "ui/ImageManager.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

class SpriteButtonTest : public UiTest {
  protected:
    // A 100 x 40 button at (400, 300).
    engine::RefPtr<SpriteButton> makeButton(bool noScale = false, bool keepColor = false) {
        auto sheet = ImageManager::getSprite("images/common/btn/btn_yellow.png");
        // Fixes the size whatever the picture file measures, as the touch positions in the tests
        // are worked out from 100 x 40.
        sheet->setContentSize({100.f, 40.f});
        auto button = SpriteButton::create(sheet, true, noScale, 0, keepColor);
        button->setPosition(400.f, 300.f);
        button->setClickHandler([this](void* arg) {
            ++clicks;
            lastArg = arg;
        });
        scene->addChild(button);
        return button;
    }
    // Down at `from`, through `via`, up at `to`, with frames between.
    void drag(engine::Vec2 from, engine::Vec2 via, engine::Vec2 to) {
        // The only move event goes to `via`; `to` comes with the release. A case can thus break
        // the rule for the end without breaking the one for moves.
        runner->touchDown(from);
        runner->stepFrames(1);
        runner->touchMove(via);
        runner->stepFrames(1);
        runner->touchUp(to);
        runner->stepFrames(1);
    }

    int clicks = 0;
    void* lastArg = nullptr;
};

// A click needs three things: the touch begins on the sheet, it stays within half the sheet's
// width and height of where it began, and it ends inside the box enlarged 1.4 times.
TEST_F(SpriteButtonTest, ClicksFollowTheClaimAndWanderRules) {
    struct Case {
        const char* name;
        engine::Vec2 from, via, to;
        int clicks;
    };
    // The button spans 350..450 x 280..320; it counts ends up to 70 x 28 from its centre.
    const Case cases[] = {
        {"tap in the middle", {400, 300}, {400, 300}, {400, 300}, 1},
        {"wander less than half, end within 1.4", {440, 310}, {470, 320}, {465, 325}, 1},
        {"wander past half and come back", {400, 300}, {460, 300}, {400, 300}, 0},
        {"wander past half upward and come back", {400, 300}, {400, 321}, {400, 300}, 0},
        {"end beyond half its width away", {400, 300}, {420, 300}, {451, 300}, 0},
        {"end outside the enlarged box", {445, 300}, {470, 300}, {471, 300}, 0},
        {"begin outside the sheet", {455, 300}, {450, 300}, {440, 300}, 0},
        {"end past half its height away", {400, 300}, {400, 300}, {400, 321}, 0},
    };
    // The half sizes are 50 and 20. Going from 440 to 470 is 30, and the end (465, 325) is 65 and
    // 25 from the centre, so it counts. Ending at 451 is 51 from the start and fails, though still
    // inside the enlarged box. Ending at 471 is only 26 from the start but 71 from the centre, one
    // more than the 70 allowed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto button = makeButton();
        clicks = 0;
        drag(c.from, c.via, c.to);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(button->isPressed());
        button->removeFromParent();
    }
}

TEST_F(SpriteButtonTest, PressShrinksUnlessNoScale) {
    for (bool noScale : {false, true}) {
        auto button = makeButton(noScale);
        runner->touchDown({400.f, 300.f});
        EXPECT_TRUE(button->isPressed());
        // No frame is stepped since the touch, so the scale has to change within the touch
        // handling itself and not by an action over time.
        EXPECT_FLOAT_EQ(button->getScale(), noScale ? 1.f : 0.9f);
        runner->touchUp({400.f, 300.f});
        EXPECT_FLOAT_EQ(button->getScale(), 1.f);
        button->removeFromParent();
    }
}

TEST_F(SpriteButtonTest, AButtonWhoseParentIsHiddenDoesNotClaim) {
    auto parent = engine::Node::create();
    scene->addChild(parent);
    auto button = makeButton();
    // makeButton() has already added it to the scene, and a node must leave one parent before it
    // joins another. The local reference keeps it alive in between.
    button->removeFromParent();
    parent->addChild(button);
    // The button's own visible flag stays set, so it has to look at its ancestors to refuse the
    // touch.
    parent->setVisible(false);
    int below = 0;
    auto listener = engine::EventListenerTouchOneByOne::create();
    // Counts touches the button has let pass. Returning false means that the listener claims none
    // itself.
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++below;
        return false;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        listener, 1);
    runner->tap({400.f, 300.f});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(below, 1);
}

TEST_F(SpriteButtonTest, TapsCloserThan150MsCountOnce) {
    struct Case {
        int gapMs;
        int clicks;
    };
    for (const Case& c : {Case{100, 1}, Case{200, 2}}) {
        SCOPED_TRACE(c.gapMs);
        auto button = makeButton();
        clicks = 0;
        runner->tap({400.f, 300.f});
        const std::int64_t first = TimerUtil::getInstance()->getMicroTimer();
        ASSERT_EQ(clicks, 1);
        // Sleeps 5 ms less than the gap, to leave room for the touch calls before the time is
        // taken again.
        std::this_thread::sleep_until(std::chrono::steady_clock::now() +
                                      std::chrono::milliseconds(c.gapMs - 5));
        runner->touchDown({400.f, 300.f});
        runner->touchUp({400.f, 300.f});
        // In milliseconds, like CLICK_INTERVAL_MS. On a slow machine the 100 ms case could drift
        // past 150, and the check below then fails as a timing error and not as a wrong click
        // count.
        const std::int64_t gap = TimerUtil::getInstance()->getMicroTimer() - first;
        // The comparison is meaningful only when the gap stayed on its side of 150 ms.
        ASSERT_EQ(gap < SpriteButton::CLICK_INTERVAL_MS, c.gapMs < 150) << gap << " ms";
        EXPECT_EQ(clicks, c.clicks);
        button->removeFromParent();
        // Outlasts the 150 ms, so this case's last click cannot affect the first tap of the next.
        std::this_thread::sleep_for(std::chrono::milliseconds(160));
    }
}

// A run faster than real time (script mode) passes the interval in frames, not on the wall
// clock.
TEST_F(SpriteButtonTest, FramesWorthTheIntervalLetTheNextTapCount) {
    struct Case {
        float frameSeconds;
        int clicks;
    };
    for (const Case& c : {Case{0.1f, 1}, Case{0.2f, 2}}) {
        SCOPED_TRACE(c.frameSeconds);
        auto button = makeButton();
        clicks = 0;
        runner->tap({400.f, 300.f});
        ASSERT_EQ(clicks, 1);
        // Hardly any real time passes here, so the timer's own advance decides: 0.1 s is 100 ms
        // and too short, 0.2 s is 200 ms and enough.
        TimerUtil::getInstance()->update(c.frameSeconds);
        runner->touchDown({400.f, 300.f});
        runner->touchUp({400.f, 300.f});
        EXPECT_EQ(clicks, c.clicks);
        button->removeFromParent();
        std::this_thread::sleep_for(std::chrono::milliseconds(160));
    }
}

TEST_F(SpriteButtonTest, AOneShotButtonGreysAtItsFirstClickAndStaysSo) {
    auto button = makeButton();
    // The false makes the handler good for one click, after which the button disables itself.
    button->setClickHandler([this](void*) { ++clicks; }, false);
    // Taken before the click, since greying the sheet shows as a change of its shader program.
    engine::GLProgram* normal =
        static_cast<engine::DrawableNode*>(button->getSheet())->getGLProgram();
    runner->tap({400.f, 300.f});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->getCanvas()->getOpacity(), 100);
    EXPECT_NE(static_cast<engine::DrawableNode*>(button->getSheet())->getGLProgram(), normal);
    // Without this wait the second tap would be dropped for coming too soon, and the test would
    // not show that the button is disabled.
    std::this_thread::sleep_for(std::chrono::milliseconds(160));
    runner->tap({400.f, 300.f});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(SpriteButtonTest, KeepColorLeavesThePictureButGreysTheCaption) {
    auto button = makeButton(false, true);
    button->setTextBox("btn_sans_001", 20, "common_button_play", 0, 0, 0);
    engine::GLProgram* normal =
        static_cast<engine::DrawableNode*>(button->getSheet())->getGLProgram();
    // With keepColor set, opacity and shader stay as they were, so the caption is the only visible
    // sign that taps are ignored.
    button->setEnabled(false);
    EXPECT_EQ(button->getCanvas()->getOpacity(), 255);
    EXPECT_EQ(static_cast<engine::DrawableNode*>(button->getSheet())->getGLProgram(), normal);
    ASSERT_NE(button->getTextBox(), nullptr);
    EXPECT_TRUE(button->getTextBox()->isGray());
    runner->tap({400.f, 300.f});
    EXPECT_EQ(clicks, 0);

    button->setEnabled(true);
    EXPECT_FALSE(button->getTextBox()->isGray());
    runner->tap({400.f, 300.f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(SpriteButtonTest, TheHandlerGetsTheParameterTextOrTheUserData) {
    auto button = makeButton();
    int marker = 5;
    button->setUserData(&marker);
    runner->tap({400.f, 300.f});
    EXPECT_EQ(lastArg, &marker);
    std::this_thread::sleep_for(std::chrono::milliseconds(160));
    // The user data is still set, so this shows that a parameter text takes precedence. The
    // handler then gets a pointer to a std::string, and the cast has to match that.
    button->setParam("3");
    runner->tap({400.f, 300.f});
    ASSERT_NE(lastArg, nullptr);
    EXPECT_EQ(*static_cast<std::string*>(lastArg), "3");
}

TEST_F(SpriteButtonTest, CaptionAndIconSitOnTheCanvas) {
    auto button = makeButton();
    // 20 is kept free on the left and 10 on the right: the width left is 100 - 30, and the
    // caption's centre moves by (20 - 10) / 2 = 5.
    button->setTextBox("btn_sans_001", 20, "common_button_play", 20, 3, 10);
    TextBox* caption = button->getTextBox();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getParent(), button->getCanvas());
    EXPECT_EQ(caption->getTag(), SpriteButton::CAPTION_TAG);
    EXPECT_EQ(caption->getBoxWidth(), 63);  // (100 - 30) * 0.9
    EXPECT_EQ(caption->getBoxHeight(), 32);
    expectNear(caption->getPosition(), {5.f, 3.f});
    EXPECT_EQ(caption->getText(), "Play");
    button->setTextCode("common_button_okay");
    EXPECT_EQ(caption->getText(), "OK");

    auto icon = engine::Sprite::create();
    button->addIcon(icon, 10.f, 4.f);
    EXPECT_EQ(icon->getParent(), button->getCanvas());
    EXPECT_EQ(icon->getTag(), SpriteButton::ICON_TAG);
    // The icon's x counts from the left edge, -50 + 10 = -40, but its y from the middle.
    expectNear(icon->getPosition(), {-40.f, 4.f});

    auto mark = engine::Sprite::create();
    button->setSelected(mark);
    // The mark is a child of the button itself, unlike caption and icon, which hang on the canvas.
    EXPECT_EQ(button->getChildByTag(SpriteButton::SELECTION_MARK_TAG), mark.get());
    button->setUnSelected();
    EXPECT_EQ(button->getChildByTag(SpriteButton::SELECTION_MARK_TAG), nullptr);

    auto other = engine::Sprite::create();
    other->setContentSize({30.f, 30.f});
    button->changeTextrue(other);
    EXPECT_EQ(button->getSheet(), other.get());
    // The new sheet is 30 x 30, yet the button keeps the size it was created with.
    EXPECT_EQ(button->getContentSize(), engine::Size(100.f, 40.f));
}

TEST_F(SpriteButtonTest, ACoolDownRevealsAPieAndReEnables) {
    auto button = makeButton();
    auto overlay = engine::Sprite::create();
    button->setEnabledDelay(1.f, overlay);
    EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(button->isCoolingDown());
    // The overlay is not added directly: the button wraps it in a clipping node, whose stencil is
    // the pie that decides how much of it shows.
    auto* clip = dynamic_cast<engine::ClippingNode*>(overlay->getParent());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), button.get());
    auto* stencil = dynamic_cast<engine::DrawNode*>(clip->getStencil());
    ASSERT_NE(stencil, nullptr);
    runner->tap({400.f, 300.f});
    EXPECT_EQ(clicks, 0);

    wait(0.55f);
    // The tolerance accepts 0.39 to 0.61 s, which leaves room for an elapsed time that advances in
    // coarse steps.
    EXPECT_NEAR(button->getDelayElapsed(), 0.5f, 0.11f);
    EXPECT_GT(stencil->getTriangleCount(), 0u);
    EXPECT_TRUE(button->isCoolingDown());

    // Together 1.05 s, just past the delay of 1 s, after which the button enables itself and takes
    // the overlay off.
    wait(0.5f);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(button->isCoolingDown());
    EXPECT_EQ(overlay->getParent(), nullptr);
    runner->tap({400.f, 300.f});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
