/*
 * Finds its rows by tag whenever it needs them, so the owner may add them after creation. Scroll
 * events turn the container's position into a range of tags; rows inside it are built once and
 * rows outside it are hidden. Selection lives in the rows, not here: a tap arrives as a custom
 * event and is handed to the rows through onSelect.
 */
#include "ui/ListScrollView.h"

#include <algorithm>
#include <cmath>

#include "app/EventNames.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListeners.h"
#include "engine/scene/Director.h"
#include "ui/ListViewItem.h"

engine::RefPtr<ListScrollView> ListScrollView::create(int viewWidth, int viewHeight, int itemSize,
                                                      int totalCount, int direction, int perLine,
                                                      int extra) {
    return engine::createWith(&ListScrollView::initWithParams, viewWidth, viewHeight, itemSize,
                              totalCount, direction, perLine, extra);
}

bool ListScrollView::initWithParams(int width, int height, int size, int count, int direction,
                                    int rowsPerLine, int extra) {
    if (!ScrollView::init()) {
        return false;
    }
    viewWidth = width;
    viewHeight = height;
    // A zero pitch or row count per line would divide by zero below.
    itemSize = std::max(1, size);
    totalCount = std::max(0, count);
    perLine = std::max(1, rowsPerLine);
    // Tap events are ignored until setSelectIndex is called with ignore false.
    ignoreChecks = true;

    setDirection(direction == static_cast<int>(Direction::HORIZONTAL) ? Direction::HORIZONTAL
                                                                      : Direction::VERTICAL);
    setBounceEnabled(true);
    setScrollBarEnabled(false);
    const engine::Size view{static_cast<float>(width), static_cast<float>(height)};
    setContentSize(view);
    const long lines = std::lround(static_cast<double>(totalCount) / perLine);
    const float length = static_cast<float>(extra + lines * itemSize);
    setInnerContainerSize(vertical() ? engine::Size{view.width, length}
                                     : engine::Size{length, view.height});
    jumpToTop();

    addEventListener([this](engine::Ref*, EventType type) { onScrollEvent(type); });
    auto listener = engine::EventListenerCustom::create(
        EVENT_CHECK_LIST_ITEM, [this](engine::EventCustom* event) {
            const int* tag = event ? static_cast<const int*>(event->getUserData()) : nullptr;
            if (tag) {
                onCheckItem(*tag);
            }
        });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
    return true;
}

ListViewItem* ListScrollView::getItem(int tag) const {
    return dynamic_cast<ListViewItem*>(getChildByTag(tag));
}

ListScrollView::Range ListScrollView::getVisibleRange() const {
    Range range;
    const engine::Vec2& position = getInnerContainerPosition();
    const engine::Size& inner = getInnerContainerSize();
    if (vertical()) {
        // s is the height of the content's top edge above the view's bottom edge. With a view of
        // 400, rows of 100 and one per line, s is 400 at the top and 650 after scrolling down 250:
        // first is then 2 and last 8, a margin around rows 3 to 7 that are in view.
        const int s = static_cast<int>(position.y + inner.height);
        range.first = ((s - viewHeight) / itemSize) * perLine;
        range.last = ((s + itemSize) / itemSize) * perLine + 1;
    } else {
        const int o = static_cast<int>(-position.x);
        range.first = (o / itemSize) * perLine;
        range.last = ((o + itemSize + viewWidth) / itemSize) * perLine + 1;
    }
    for (int tag = 1; tag <= totalCount; ++tag) {
        // Each tag without a row pushes the end out by one, so the range can reach well past the
        // view.
        if (!getItem(tag)) {
            ++range.last;
        }
    }
    return range;
}

void ListScrollView::initRowsInRange(const Range& range) {
    for (int tag = 1; tag <= totalCount; ++tag) {
        ListViewItem* item = getItem(tag);
        // An onInit override has to set inited, or the row is built again on later scroll events
        // that find it in range.
        if (item && range.contains(tag) && !item->isInited()) {
            item->onInit();
        }
    }
}

void ListScrollView::onScrollEvent(EventType type) {
    switch (type) {
        case EventType::SCROLLING:
        case EventType::AUTOSCROLL_ENDED:
            initRowsInRange(getVisibleRange());
            break;
        case EventType::CONTAINER_MOVED: {
            const Range range = getVisibleRange();
            // Building comes before the visibility pass, so a row that turns visible here already
            // has its content.
            initRowsInRange(range);
            for (int tag = 1; tag <= totalCount; ++tag) {
                if (ListViewItem* item = getItem(tag)) {
                    item->setVisible(range.contains(tag));
                }
            }
            break;
        }
        default:
            break;
    }
}

void ListScrollView::onCheckItem(int tag) {
    // The event carries a tag but no list, so this flag is what keeps a list from reacting to taps
    // on another list's rows.
    if (ignoreChecks) {
        return;
    }
    for (int t = 1; t <= totalCount; ++t) {
        if (ListViewItem* item = getItem(t)) {
            item->onSelect(t == tag);
        }
    }
}

void ListScrollView::setSelectIndex(int tag, bool ignore) {
    for (int t = 1; t <= totalCount; ++t) {
        if (ListViewItem* item = getItem(t)) {
            item->onSelect(t == tag);
        }
    }
    // The flag governs later taps only; the loop above runs whatever its value, and a tag such as
    // 0 clears the selection.
    ignoreChecks = ignore;
}

int ListScrollView::getSelectedIndex() const {
    for (int t = 1; t <= totalCount; ++t) {
        ListViewItem* item = getItem(t);
        if (item && item->isSelect()) {
            return t;
        }
    }
    return -1;
}

std::vector<int> ListScrollView::getSelectedList() const {
    std::vector<int> tags;
    for (int t = 1; t <= totalCount; ++t) {
        ListViewItem* item = getItem(t);
        if (item && item->isSelect()) {
            tags.push_back(t);
        }
    }
    return tags;
}

void ListScrollView::setAllSelected(bool selected, int max) {
    int walked = 0;
    for (int t = 1; t <= totalCount; ++t) {
        if (ListViewItem* item = getItem(t)) {
            item->onSelect(selected && walked < max);
            // Only rows that exist count: with tags 1, 3 and 4 present and max 2, rows 1 and 3 are
            // selected.
            ++walked;
        }
    }
}

void ListScrollView::setMoveTo(int index, float seconds) {
    const int length = vertical() ? viewHeight : viewWidth;
    if (totalCount * itemSize <= length) {
        return;
    }
    const engine::Size& inner = getInnerContainerSize();
    const float contentLength = vertical() ? inner.height : inner.width;
    const float room = contentLength - static_cast<float>(length);
    // Several rows per line can make the content fit although the first test passed; leaving here
    // also avoids dividing by zero.
    if (room <= 0.f) {
        return;
    }
    // index counts lines from 0, unlike tags. With lines of 100, a view of 400 and content of
    // 1000, index 5 gives 500 + 50 - 200 = 350 out of 600, about 58 percent; targets beyond either
    // end are clamped.
    const int target = index * itemSize + itemSize / 2 - length / 2;
    const float percent = std::clamp(static_cast<float>(target) * 100.f / room, 0.f, 100.f);
    if (vertical()) {
        scrollToPercentVertical(percent, seconds, false);
    } else {
        scrollToPercentHorizontal(percent, seconds, false);
    }
}
