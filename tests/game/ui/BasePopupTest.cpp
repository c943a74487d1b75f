/*
 * Takes popups through their whole life on a test scene: built with one button, shown through the
 * game manager, animated in, tapped or closed, animated out and removed. The fixture builds and
 * shows them in two steps, because the tag that identifies a popup on the scene and in the
 * manager's list is read only after showing. The popup's callback records each result together
 * with whether the popup was still on the scene, and the tests compare those records at set times.
 * The timings rest on an entry of about 0.5 s and a leave of 0.15 s.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "engine/event/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "game/ui/UiTestFixture.h"
#include "support/EngineTest.h"
#include "ui/BasePopup.h"
#include "ui/ImageManager.h"
#include "ui/SpriteButton.h"

namespace {

class BasePopupTest : public UiTest {
  protected:
    // A popup with one 100 x 40 button at (200, -100) of its content.
    engine::RefPtr<BasePopup> makePopup(TweenType tween, bool closeOnOutside, int offsetY = 0,
                                        bool fit = false, engine::Size size = {}) {
        auto popup = engine::makeRef<BasePopup>();
        EXPECT_TRUE(popup->init(offsetY, fit, tween, 0.4f, closeOnOutside, size));
        auto picture = engine::Sprite::create();
        picture->setContentSize({100.f, 40.f});
        button = SpriteButton::create(picture);
        button->setClickHandler([this](void*) { ++clicks; });
        popup->addContent(button, 200.f, -100.f);
        // The tag is looked up when the callback runs, not when it is set, so it may be filled in
        // later by show(). Both lists grow together, and equal indexes belong to the same close.
        popup->setCallback([this](Result r) {
            results.push_back(r);
            stillOnScene.push_back(scene->getChildByTag(popupTag) != nullptr);
        });
        return popup;
    }
    void show(BasePopup* popup) {
        GameManager::getInstance()->showPopup(popup, false);
        popupTag = popup->getTag();
    }
    // The manager forgets a tag as soon as closing begins, while the popup itself stays on the
    // scene until its leave animation ends. This therefore tells something different from looking
    // the popup up on the scene.
    bool tagKnown() const {
        const auto& tags = GameManager::getInstance()->getPopupTags();
        return std::find(tags.begin(), tags.end(), popupTag) != tags.end();
    }

    engine::RefPtr<SpriteButton> button;
    int clicks = 0;
    int popupTag = 0;
    // These lists are not reset by makePopup, so a test that closes several popups and reads index
    // 0 has to clear them between passes.
    std::vector<Result> results;
    std::vector<bool> stillOnScene;
};

TEST_F(BasePopupTest, SmallOrMissingSizesGiveTheStandardFrame) {
    struct Case {
        engine::Size given;
        engine::Size frame;
    };
    // One side that is too small discards the whole size: 4 x 600 gives 960 x 640, not 960 x 600.
    for (const Case& c :
         {Case{{0.f, 0.f}, {960.f, 640.f}}, Case{{4.f, 600.f}, {960.f, 640.f}},
          Case{{600.f, 4.f}, {960.f, 640.f}}, Case{{600.f, 400.f}, {600.f, 400.f}}}) {
        auto popup = engine::makeRef<BasePopup>();
        ASSERT_TRUE(popup->init(0, false, TWEEN_NONE, 0.4f, false, c.given));
        EXPECT_EQ(popup->getContentSize(), c.frame) << c.given.width << "x" << c.given.height;
        EXPECT_EQ(popup->getDimLayer()->getTag(), BasePopup::DIM_LAYER_TAG);
        // The 0.4 passed to init is the backdrop's opacity: 0.4 * 255 = 102.
        EXPECT_EQ(popup->getDimLayer()->getOpacity(), 102);
        // Being the first child, the backdrop is drawn beneath the content.
        EXPECT_EQ(popup->getChildren().front(), popup->getDimLayer());
        EXPECT_FALSE(popup->isReady());
        EXPECT_TRUE(popup->isClosableByBackKey());
    }
}

TEST_F(BasePopupTest, FitsTheStandardFrameOnANarrowScreen) {
    setScreen(853.f, 640.f);
    auto popup = makePopup(TWEEN_NONE, false, 15, true);
    show(popup);
    // The fit leaves margins of 50 across and 65 down. Here 803 / 960 = 0.836 is less than 575 /
    // 640 = 0.898, so the width decides and both axes share that scale.
    const float s = std::min(803.f / 960.f, 575.f / 640.f);
    EXPECT_NEAR(popup->getContent()->getScaleX(), s, 1e-5f);
    EXPECT_NEAR(popup->getContent()->getScaleY(), s, 1e-5f);
    // The offset shrinks with the content and loses its fraction: 15 * 0.836 = 12.5 becomes 12.
    EXPECT_EQ(popup->getOffsetY(), 12);
    expectNear(popup->getContent()->getPosition(), {853.f / 2.f, 320.f - 12.f});
    EXPECT_TRUE(popup->isReady());
}

TEST_F(BasePopupTest, WithoutFitTheContentKeepsItsScale) {
    setScreen(853.f, 640.f);
    auto popup = makePopup(TWEEN_NONE, false, 15, false);
    show(popup);
    EXPECT_FLOAT_EQ(popup->getContent()->getScale(), 1.f);
    // A positive offset moves the content down, and without fitting it applies in full: 320 - 15 =
    // 305.
    expectNear(popup->getContent()->getPosition(), {853.f / 2.f, 320.f - 15.f});
}

TEST_F(BasePopupTest, EntryAnimationsDropOrRiseWithABounce) {
    struct Case {
        TweenType tween;
        float start;
        float afterDrop;    // at 0.25 s
        float afterBounce;  // at 0.40 s
    };
    // Both entries start one screen height from the resting y of 320: 320 + 640 = 960 and 320 -
    // 640 = -320. They overshoot by 10, swing back 5 past the rest on the other side, then settle.
    for (const Case& c : {Case{TWEEN_FROM_TOP, 960.f, 310.f, 325.f},
                          Case{TWEEN_FROM_BOTTOM, -320.f, 330.f, 315.f}}) {
        auto popup = makePopup(c.tween, false);
        show(popup);
        SCOPED_TRACE(static_cast<int>(c.tween));
        EXPECT_NEAR(popup->getContent()->getPositionY(), c.start, 1e-3f);
        // The frame that starts an action does not advance it.
        runner->stepFrames(1);
        EXPECT_NEAR(popup->getContent()->getPositionY(), c.start, 1e-3f);
        EXPECT_FALSE(popup->isReady());
        wait(0.25f);
        EXPECT_NEAR(popup->getContent()->getPositionY(), c.afterDrop, 0.6f);
        EXPECT_FALSE(popup->isReady());
        wait(0.15f);
        EXPECT_NEAR(popup->getContent()->getPositionY(), c.afterBounce, 0.6f);
        // The waits add up to 0.51 s, just past the end of the entry, and only then does the popup
        // count as ready.
        wait(0.11f);
        expectNear(popup->getContent()->getPosition(), {480.f, 320.f});
        EXPECT_TRUE(popup->isReady());
        // Taken off directly, without closing, so that the next case starts on a scene without it.
        popup->removeFromParent();
    }
}

TEST_F(BasePopupTest, OutsideTapClosesButAButtonTapDoesNot) {
    auto popup = makePopup(TWEEN_NONE, true);
    show(popup);
    ASSERT_TRUE(tagKnown());
    // The button sits at (680, 220) on the screen.
    runner->tap({680.f, 220.f});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(popup->isClosing());
    EXPECT_TRUE(tagKnown());

    // This point lies within the 960 x 640 frame, yet it counts as outside because no content is
    // there.
    runner->tap({100.f, 500.f});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(popup->isClosing());
    EXPECT_FALSE(tagKnown());
}

TEST_F(BasePopupTest, WithoutCloseOnOutsideTouchATapOnTheBackdropKeepsItOpen) {
    auto popup = makePopup(TWEEN_NONE, false);
    show(popup);
    runner->tap({100.f, 500.f});
    // Longer than the leave animation, so a close begun by the tap would have taken the popup off
    // the scene by now.
    wait(0.5f);
    EXPECT_FALSE(popup->isClosing());
    EXPECT_EQ(scene->getChildByTag(popupTag), popup.get());
}

TEST_F(BasePopupTest, TouchesNeverReachWhatLiesBelow) {
    auto picture = engine::Sprite::create();
    picture->setContentSize({200.f, 200.f});
    auto below = SpriteButton::create(picture);
    int belowClicks = 0;
    below->setClickHandler([&](void*) { ++belowClicks; });
    below->setPosition(100.f, 500.f);
    scene->addChild(below);
    // The first tap shows that the button can be hit at this point, so an unchanged count later is
    // due to the popup above it.
    runner->tap({100.f, 500.f});
    ASSERT_EQ(belowClicks, 1);

    auto popup = makePopup(TWEEN_NONE, false);
    show(popup);
    wait(0.2f);
    runner->tap({100.f, 500.f});
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(BasePopupTest, TheCallbackRunsAfterTheLeaveAnimation) {
    for (TweenType tween : {TWEEN_NONE, TWEEN_FROM_TOP, TWEEN_FROM_BOTTOM}) {
        SCOPED_TRACE(static_cast<int>(tween));
        results.clear();
        stillOnScene.clear();
        auto popup = makePopup(tween, false);
        show(popup);
        wait(0.6f);
        ASSERT_TRUE(popup->isReady());
        // getResult gives a reference, so whatever is written before closing is what the callback
        // receives.
        popup->getResult() = Result{7, 3, true, "chosen"};
        popup->onClose();
        EXPECT_FALSE(tagKnown());
        EXPECT_TRUE(results.empty());
        // Leaving takes 0.15 s even without a tween. After 0.1 s the callback must still be
        // pending, and after 0.17 s in all it must have run.
        wait(0.1f);
        EXPECT_TRUE(results.empty());
        wait(0.07f);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].value, 7);
        EXPECT_EQ(results[0].extra, 3);
        EXPECT_TRUE(results[0].flag);
        EXPECT_EQ(results[0].text, "chosen");
        // The callback runs while the popup is still there; it goes right after.
        EXPECT_TRUE(stillOnScene[0]);
        EXPECT_EQ(scene->getChildByTag(popupTag), nullptr);
        EXPECT_EQ(popup->getParent(), nullptr);
    }
}

TEST_F(BasePopupTest, LeavingMovesAwayWhileFadingOut) {
    struct Case {
        TweenType tween;
        float endY;
        bool fades;
    };
    // The content leaves by the side opposite to the one it came from: a popup that dropped in
    // from the top carries on down to -320. Without a tween it neither moves nor fades.
    for (const Case& c : {Case{TWEEN_FROM_TOP, -320.f, true}, Case{TWEEN_FROM_BOTTOM, 960.f, true},
                          Case{TWEEN_NONE, 320.f, false}}) {
        SCOPED_TRACE(static_cast<int>(c.tween));
        auto popup = makePopup(c.tween, false);
        show(popup);
        wait(0.6f);
        // A reference of its own keeps the content readable whatever becomes of the popup.
        engine::RefPtr<engine::Node> content = popup->getContent();
        popup->onClose();
        // This frame only starts the leave actions; the 0.14 s below are then counted from their
        // beginning.
        runner->stepFrames(1);
        wait(0.14f);
        if (c.fades) {
            // With a fifteenth of the fade left, opacity is about 255 / 15 = 17, so 40 leaves room
            // for frame steps.
            EXPECT_LT(content->getOpacity(), 40);
            // Cascaded to what the content holds.
            EXPECT_LT(button->getDisplayedOpacity(), 40);
        } else {
            EXPECT_EQ(content->getOpacity(), 255);
        }
        // 0.14 of the 0.15 s: within a fifteenth of the way.
        EXPECT_NEAR(content->getPositionY(), c.endY, std::abs(c.endY - 320.f) / 15.f + 0.5f);
    }
}

TEST_F(BasePopupTest, ClosingTwiceTellsAndCallsBackOnce) {
    int closes = 0;
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        EVENT_CLOSE_POPUP, [&](engine::EventCustom*) { ++closes; });
    auto popup = makePopup(TWEEN_FROM_TOP, false);
    show(popup);
    wait(0.6f);
    popup->onClose();
    wait(0.05f);
    // This second close falls inside the 0.15 s leave, when the popup is still on the scene. It
    // must neither send the event again nor queue another callback.
    popup->onClose();
    wait(0.5f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(BasePopupTest, AClosePartWayThroughTheEntryStillEnds) {
    auto popup = makePopup(TWEEN_FROM_TOP, false);
    show(popup);
    wait(0.1f);
    popup->onClose();
    // Closing ends the entry early and marks the popup ready at once, though only 0.1 s of the
    // drop has run.
    EXPECT_TRUE(popup->isReady());
    wait(0.3f);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(scene->getChildByTag(popupTag), nullptr);
}

TEST_F(BasePopupTest, TheBackKeyClosesOnlyAReadyClosablePopup) {
    auto popup = makePopup(TWEEN_FROM_TOP, false);
    show(popup);
    // The key is refused in four situations tried here: during the entry, while the popup is
    // marked not closable, once it is already closing, and for a node that is no popup.
    EXPECT_FALSE(BasePopup::closeByBackKey(popup));
    wait(0.6f);
    popup->setClosableByBackKey(false);
    EXPECT_FALSE(BasePopup::closeByBackKey(popup));
    popup->setClosableByBackKey(true);
    EXPECT_TRUE(BasePopup::closeByBackKey(popup));
    EXPECT_TRUE(popup->isClosing());
    EXPECT_FALSE(BasePopup::closeByBackKey(popup));
    EXPECT_FALSE(BasePopup::closeByBackKey(scene));
}

TEST_F(BasePopupTest, ContentPlacementAndTagHelpers) {
    auto popup = makePopup(TWEEN_NONE, false);
    auto a = engine::Node::create();
    a->setContentSize({10.f, 20.f});
    // With the flag set, the position counts from the frame's top left corner with y downward: 100
    // - 480 = -380 and 320 - 50 = 270. Without it the numbers are used as given.
    popup->addContent(a, 100.f, 50.f, true, 3);
    a->setTag(21);
    expectNear(a->getPosition(), {-380.f, 270.f});
    EXPECT_EQ(a->getLocalZOrder(), 3);
    EXPECT_EQ(popup->getContentByTag(21), a.get());

    auto b = engine::Node::create();
    popup->addContent(b, 100.f, 50.f, false, 0);
    expectNear(b->getPosition(), {100.f, 50.f});
    auto c = engine::Node::create();
    // This overload hangs the node on another content node, and the position is relative to that
    // parent.
    popup->addContent(c, -5.f, 6.f, a.get(), 2);
    EXPECT_EQ(c->getParent(), a.get());
    expectNear(c->getPosition(), {-5.f, 6.f});

    popup->repositionTag(21, 1.f, 2.f);
    expectNear(a->getPosition(), {1.f, 2.f});
    // Resizing works through the scale, from the node's own 10 x 20: 40 / 10 = 4 and 10 / 20 =
    // 0.5.
    popup->resizeTag(21, 40.f, 10.f);
    EXPECT_FLOAT_EQ(a->getScaleX(), 4.f);
    EXPECT_FLOAT_EQ(a->getScaleY(), 0.5f);
    popup->visibleTag(21, false);
    EXPECT_FALSE(a->isVisible());
    // Absent tags are ignored.
    popup->repositionTag(99, 1.f, 1.f);
    popup->resizeTag(99, 1.f, 1.f);
    popup->visibleTag(99, false);
    EXPECT_EQ(popup->getContentByTag(99), nullptr);
}

TEST_F(BasePopupTest, ThePanelStaysOnTheBackdrop) {
    auto popup = makePopup(TWEEN_NONE, false);
    // The panel hangs on the dim layer, not on the content, so the content's slide and scale do
    // not carry it along.
    popup->createPanel();
    ASSERT_EQ(popup->getDimLayer()->getChildrenCount(), 2u);
    engine::Node* bar = popup->getDimLayer()->getChildren().front();
    EXPECT_EQ(bar->getContentSize(), engine::Size(960.f, 82.f));
    // Half of 82 below the top edge, so the bar sits flush with the top of the screen.
    expectNear(bar->getPosition(), {480.f, 640.f - 41.f});
    // The player's counters ride on the bar.
    engine::Node* counters = popup->getDimLayer()->getChildren().back();
    EXPECT_EQ(counters->getClassName(), "UserPanel");
    expectNear(counters->getPosition(), {0.f, 640.f - 40.f});
}

}  // namespace
