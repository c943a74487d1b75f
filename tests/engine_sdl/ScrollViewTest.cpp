/*
 * Drives a scrolling view with scripted touches and stepped time, then checks where its content
 * ends up, which events it fires and which pixels reach the frame. The fixture puts one view in a
 * running scene and records its events in a list that tests count afterwards. Touches and timed
 * scrolls go through the headless runner, while the clipping and row tests draw real frames and
 * read them back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GpuFixture.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ScrollView.h"

namespace engine::test {

using Event = ScrollView::EventType;

class ScrollViewTest : public GpuTest {
  protected:
    // The view covers screen x 20 to 120 and y 40 to 140, and its content is four times as tall,
    // so there are 300 units to scroll. One frame is stepped last, so each test starts with the
    // scene already running.
    void SetUp() override {
        GpuTest::SetUp();
        _scene = Scene::create();
        _view = ScrollView::create();
        _view->setContentSize({100, 100});
        _view->setPosition(20, 40);
        _view->setInnerContainerSize({100, 400});
        _view->setBounceEnabled(true);
        _view->addEventListener([this](Ref*, Event e) { _events.push_back(e); });
        _scene->addChild(_view);
        Director::getInstance()->runWithScene(_scene);
        _run.stepFrames(1);
    }
    // Runs from -300 (100 - 400, content top showing) up to 0 (content bottom showing), so a
    // larger value means further down the content.
    float y() const { return _view->getInnerContainerPosition().y; }
    int count(Event e) const {
        int n = 0;
        for (Event x : _events) {
            n += x == e;
        }
        return n;
    }
    // Takes screen coordinates; x stays at 60, inside the view, so only y decides whether the
    // touch lands on it. A frame runs before each move, which spreads the drag over time: drag(60,
    // 120, 6) moves 10 units per frame.
    void drag(float fromY, float toY, int steps) {
        _run.touchDown({60, fromY});
        for (int i = 1; i <= steps; ++i) {
            _run.stepFrames(1);
            _run.touchMove({60, fromY + (toY - fromY) * static_cast<float>(i) / steps});
        }
        _run.touchUp({60, toY});
    }

    HeadlessRunner _run;
    RefPtr<Scene> _scene;
    RefPtr<ScrollView> _view;
    std::vector<Event> _events;
};

TEST_F(ScrollViewTest, StartsAtTheTopAndScrollsToAPercentOverTime) {
    EXPECT_FLOAT_EQ(y(), -300.f);
    EXPECT_FLOAT_EQ(_view->getScrolledPercentVertical(), 0.f);
    // 50 percent is -150, so half the time should cover half the way, to -225. The speed is 150
    // units a second, which makes the tolerance of 3 worth 0.02 s.
    _view->scrollToPercentVertical(50.f, 1.f, false);
    _run.stepSeconds(0.5f);
    EXPECT_NEAR(y(), -225.f, 3.f);
    EXPECT_EQ(count(Event::AUTOSCROLL_ENDED), 0);
    _run.stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(y(), -150.f);
    EXPECT_EQ(count(Event::AUTOSCROLL_ENDED), 1);
    EXPECT_GT(count(Event::CONTAINER_MOVED), 10);
    // With a duration of zero the position changes within the call, so no frame is stepped before
    // the check.
    _view->scrollToPercentVertical(100.f, 0.f, false);
    EXPECT_FLOAT_EQ(y(), 0.f);
    EXPECT_EQ(count(Event::SCROLL_TO_BOTTOM), 1);
}

TEST_F(ScrollViewTest, DragMovesTheContentAndAFlingCarriesOn) {
    // An upward drag of 60 moves the content up by the same amount, from -300 to -240.
    drag(60, 120, 6);
    float released = y();
    EXPECT_NEAR(released, -240.f, 1.f);
    EXPECT_EQ(count(Event::SCROLLING_BEGAN), 1);
    EXPECT_EQ(count(Event::SCROLLING_ENDED), 1);
    EXPECT_GE(count(Event::SCROLLING), 6);
    _run.stepSeconds(0.3f);
    // No finger is down any more, so this further movement comes from the fling alone.
    EXPECT_GT(y(), released + 20.f);
    _run.stepSeconds(1.f);
    EXPECT_EQ(count(Event::AUTOSCROLL_ENDED), 1);
    EXPECT_LE(y(), 0.f);
}

TEST_F(ScrollViewTest, PullingPastAnEndBouncesBack) {
    drag(120, 60, 6);  // content pulled down past the top
    EXPECT_LT(y(), -300.f);
    EXPECT_GT(y(), -300.f - 60.f);  // follows at half speed
    _run.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(y(), -300.f);
    _view->setBounceEnabled(false);
    // The same pull with bounce off must leave the content pinned at its end.
    drag(120, 60, 6);
    EXPECT_FLOAT_EQ(y(), -300.f);
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewAreNotTaken) {
    drag(170, 190, 4);  // above the view
    EXPECT_FLOAT_EQ(y(), -300.f);
    EXPECT_TRUE(_events.empty());
}

TEST_F(ScrollViewTest, ContentOutsideTheViewIsClipped) {
    _view->addChild(LayerColor::create(Color4B{255, 0, 0, 255}, 100, 400));
    RefPtr<Image> frame = drawFrame(_scene);
    // The content is taller than the view on screen too, so the samples at y 150 and 30, just
    // beyond the view's edges at 140 and 40, turn red if clipping fails.
    EXPECT_EQ(at(frame, 60, 90), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(at(frame, 60, 150), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(at(frame, 60, 30), (Color4B{0, 0, 0, 255}));
}

TEST_F(ScrollViewTest, OnlyRowsNearTheViewAreDrawnWhereverItIsScrolled) {
    // Forty rows of 10 units, each its own colour; the view shows ten.
    auto colour = [](int row) {
        // The largest row gives 39 * 6 = 234, so no channel wraps and every row keeps a distinct
        // colour.
        return Color4B{static_cast<std::uint8_t>(row * 6), static_cast<std::uint8_t>(255 - row * 6),
                       static_cast<std::uint8_t>(row % 2 ? 255 : 0), 255};
    };
    for (int row = 0; row < 40; ++row) {
        auto layer = LayerColor::create(colour(row), 100, 10);
        layer->setPosition(0, static_cast<float>(row * 10));
        _view->addChild(layer);
    }
    Renderer* gpu = Graphics::getInstance()->getGpuRenderer();
    struct Case {
        float percent;
        int rowAtViewMiddle;  // view y 45 (screen y 85)
    };
    // The row is (45 - content y) / 10 rounded down: at 0 percent 345 gives row 34, at 50 percent
    // 195 gives 19, at 100 percent 45 gives 4.
    for (Case c : {Case{0.f, 34}, Case{50.f, 19}, Case{100.f, 4}}) {
        SCOPED_TRACE(c.percent);
        _view->scrollToPercentVertical(c.percent, 0.f, false);
        RefPtr<Image> frame = drawFrame(_scene);
        EXPECT_EQ(at(frame.get(), 60, 85), colour(c.rowAtViewMiddle));
        EXPECT_EQ(at(frame.get(), 60, 150), (Color4B{0, 0, 0, 255})) << "clipped above";
        EXPECT_EQ(at(frame.get(), 60, 30), (Color4B{0, 0, 0, 255})) << "clipped below";
        // Read after drawFrame, since the counts belong to the last frame drawn. Ten rows fill the
        // view; the upper bound leaves room for four more quads.
        unsigned quads = gpu->getLastFrameStats().quads;
        EXPECT_GE(quads, 10u);
        EXPECT_LE(quads, 14u) << "rows far from the view are not drawn";
    }
}

TEST_F(ScrollViewTest, HorizontalPercentRunsFromTheLeft) {
    _view->setDirection(ScrollView::Direction::HORIZONTAL);
    _view->setInnerContainerSize({500, 100});
    EXPECT_FLOAT_EQ(_view->getInnerContainerPosition().x, 0.f);
    // The horizontal range is 500 - 100 = 400, so 25 percent moves the content 100 to the left.
    _view->scrollToPercentHorizontal(25.f, 0.f, false);
    EXPECT_FLOAT_EQ(_view->getInnerContainerPosition().x, -100.f);
    EXPECT_FLOAT_EQ(_view->getScrolledPercentHorizontal(), 25.f);
}

}  // namespace engine::test
