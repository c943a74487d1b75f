/*
 * Tests a scrolling list that builds its rows late, centres a chosen row and keeps track of
 * selected ones. The fixture fills a list with rows tagged from 1 and placed from the top down;
 * scrolling then makes the list work out which rows are near the view, build those and hide
 * others. Selection goes from a row's tap handler to the list, which accepts it only when
 * selection has been turned on. Scroll targets count from 0, while selections use the row tags.
 */
#include <vector>

#include "app/EventNames.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "game/ui/UiTestFixture.h"
#include "support/EngineTest.h"
#include "ui/ListScrollView.h"
#include "ui/ListViewItem.h"

namespace {

// A row that remembers being built and selected.
class TestRow : public ListViewItem {
  public:
    void onInit() override {
        ListViewItem::onInit();
        ++builds;
    }
    // The base row still reports false after a tap, so this row keeps a flag of its own for the
    // list to set and read.
    bool isSelect() const override { return chosen; }
    void onSelect(bool on) override { chosen = on; }

    int builds = 0;
    bool chosen = false;
};

class ListScrollViewTest : public UiTest {
  protected:
    // The language list's shape: 245 high, rows of 49, one per line, rows 1..count from the
    // top, the view at (100, 100).
    engine::RefPtr<ListScrollView> makeList(int count, int skip = 0) {
        auto list = ListScrollView::create(300, 245, 49, count, 1, 1, 0);
        const float height = list->getInnerContainerSize().height;
        // Tags serve directly as indexes, so slot 0 stays unused and a skipped row leaves its slot
        // null.
        rows.assign(static_cast<std::size_t>(count) + 1, nullptr);
        for (int tag = 1; tag <= count; ++tag) {
            if (tag == skip) {
                continue;
            }
            auto row = engine::makeRef<TestRow>();
            row->init();
            row->setContentSize({300.f, 49.f});
            // Since y points up, a row's lower edge is its tag times 49 below the top: with 20
            // rows, row 1 sits at 980 - 49 = 931.
            row->setPosition(0.f, height - 49.f * static_cast<float>(tag));
            list->addChild(row, 0, tag);
            rows[static_cast<std::size_t>(tag)] = row;
        }
        list->setPosition(100.f, 100.f);
        // A drag moves exactly as far as the finger, with no fling after it.
        list->setInertiaScrollEnabled(false);
        scene->addChild(list);
        return list;
    }
    std::vector<int> built() const {
        std::vector<int> tags;
        for (std::size_t t = 1; t < rows.size(); ++t) {
            if (rows[t] && rows[t]->isInited()) {
                tags.push_back(static_cast<int>(t));
            }
        }
        return tags;
    }
    // A short drag upward inside the view.
    void nudge(float dy) {
        runner->touchDown({200.f, 200.f});
        // Each stage of the touch gets its own frame, so the scroll view sees a press, a move and
        // a release in turn.
        runner->stepFrames(1);
        runner->touchMove({200.f, 200.f + dy});
        runner->stepFrames(1);
        runner->touchUp({200.f, 200.f + dy});
        runner->stepFrames(1);
    }

    std::vector<engine::RefPtr<TestRow>> rows;
};

TEST_F(ListScrollViewTest, ContentIsAsLongAsItsLinesAndStartsAtTheTop) {
    auto list = makeList(20);
    EXPECT_EQ(list->getInnerContainerSize(), engine::Size(300.f, 980.f));
    // The content hangs 735 below the view's origin, which lines up the two top edges; a y of 0
    // would show the last rows.
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 245.f - 980.f);
    EXPECT_EQ(list->getTotalCount(), 20);
    EXPECT_TRUE(list->isBounceEnabled());
    EXPECT_FALSE(list->isScrollBarEnabled());
    auto wide = ListScrollView::create(100, 300, 50, 5, 2, 2, 3);
    // 5 / 2 rounds to 3 lines, plus the extra.
    EXPECT_EQ(wide->getInnerContainerSize(), engine::Size(153.f, 300.f));
}

TEST_F(ListScrollViewTest, RowsAreBuiltOnlyWhenTheyComeNearTheView) {
    auto list = makeList(20);
    // Adding the list to the scene builds nothing; the first scroll does.
    EXPECT_TRUE(built().empty());
    nudge(5.f);
    // Five rows show; the range reaches two lines past the bottom edge.
    EXPECT_EQ(built(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (int tag : {1, 8}) {
        EXPECT_TRUE(rows[static_cast<std::size_t>(tag)]->isVisible()) << tag;
    }
    EXPECT_FALSE(rows[20]->isInited());

    // Index 19 is the row tagged 20, the last one.
    list->setMoveTo(19, 0.f);
    wait(0.1f);
    EXPECT_TRUE(rows[20]->isInited());
    EXPECT_TRUE(rows[20]->isVisible());
    // Rows that leave the range are hidden but stay built, so a row's onInit need not run again.
    EXPECT_FALSE(rows[1]->isVisible());
    EXPECT_EQ(rows[1]->builds, 1);
}

TEST_F(ListScrollViewTest, AMissingRowWidensTheRange) {
    // Row 3 has no node here. The range must run past the hole to 8 and not stop at it.
    auto list = makeList(20, 3);
    const ListScrollView::Range range = list->getVisibleRange();
    EXPECT_EQ(range.first, 0);
    EXPECT_EQ(range.last, 8);
}

TEST_F(ListScrollViewTest, SetMoveToCentresTheRow) {
    auto list = makeList(20);
    list->setMoveTo(10, 0.f);
    wait(0.05f);
    // (10 * 49 + 24 - 122) * 100 / (980 - 245)
    EXPECT_NEAR(list->getScrolledPercentVertical(), 392.f * 100.f / 735.f, 0.05f);
    // Centring the first row would need 24 - 122 = -98, so the target is held at the top.
    list->setMoveTo(0, 0.f);
    wait(0.05f);
    EXPECT_NEAR(list->getScrolledPercentVertical(), 0.f, 0.05f);
}

TEST_F(ListScrollViewTest, AListThatFitsNeverScrolls) {
    // Five rows of 49 fill the 245 exactly. Nothing is left to scroll, and a percentage of that
    // length would divide by zero.
    auto list = makeList(5);
    const engine::Vec2 before = list->getInnerContainerPosition();
    list->setMoveTo(4, 0.f);
    wait(0.1f);
    expectNear(list->getInnerContainerPosition(), before);
}

TEST_F(ListScrollViewTest, TapsSelectOnlyAfterSelectionIsTurnedOn) {
    auto list = makeList(6);
    EXPECT_EQ(list->getSelectedIndex(), -1);
    EXPECT_TRUE(list->getSelectedList().empty());
    // Until setSelectIndex has been called, a tap on a row changes nothing.
    rows[4]->onCheckHandler();
    EXPECT_EQ(list->getSelectedIndex(), -1);

    // This selects row 2 by its tag and also opens the list to taps. The next tap moves the
    // selection, so row 5 replaces row 2.
    list->setSelectIndex(2, false);
    EXPECT_EQ(list->getSelectedIndex(), 2);
    rows[5]->onCheckHandler();
    EXPECT_EQ(list->getSelectedIndex(), 5);
    EXPECT_EQ(list->getSelectedList(), std::vector<int>{5});

    // With true as the second argument the given row is selected and taps are ignored from then
    // on.
    list->setSelectIndex(1, true);
    rows[3]->onCheckHandler();
    EXPECT_EQ(list->getSelectedIndex(), 1);
}

TEST_F(ListScrollViewTest, SelectAllUpToAMaximum) {
    auto list = makeList(6);
    // The maximum counts from the first row, so rows 1 to 3 are chosen and the rest are left out.
    list->setAllSelected(true, 3);
    EXPECT_EQ(list->getSelectedList(), (std::vector<int>{1, 2, 3}));
    list->setAllSelected(false, 6);
    EXPECT_EQ(list->getSelectedIndex(), -1);
}

TEST_F(ListScrollViewTest, ARowTapNamesItsTag) {
    auto row = ListViewItem::create();
    row->setTag(7);
    int heard = 0;
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        EVENT_CHECK_LIST_ITEM,
        [&](engine::EventCustom* e) { heard = *static_cast<int*>(e->getUserData()); });
    row->onCheckHandler();
    EXPECT_EQ(heard, 7);
    // A tap only announces the row; it neither builds it nor selects it.
    EXPECT_FALSE(row->isInited());
    EXPECT_FALSE(row->isSelect());
}

}  // namespace
