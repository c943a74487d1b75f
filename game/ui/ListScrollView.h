#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/ScrollView.h"

class ListViewItem;

// A scrolling list of equal rows (ListViewItems, tags 1..count, created, placed and added
// by the owner). A row is built the first time it comes into view; rows out of view are
// hidden. The rows report taps through "check_list_item"; the list keeps the selection.
class ListScrollView : public engine::ScrollView {
  public:
    struct Range {
        int first = 0;
        int last = 0;
        bool contains(int tag) const { return first <= tag && tag <= last + 1; }
    };

    // direction 1 vertical, 2 horizontal; extra is added to the content length.
    static engine::RefPtr<ListScrollView> create(int viewWidth, int viewHeight, int itemSize,
                                                 int totalCount, int direction, int perLine,
                                                 int extra);
    bool initWithParams(int viewWidth, int viewHeight, int itemSize, int totalCount, int direction,
                        int perLine, int extra);
    std::string getClassName() const override { return "ListScrollView"; }

    void setSelectIndex(int tag, bool ignoreChecks);
    // The first selected row's tag, or -1.
    int getSelectedIndex() const;
    std::vector<int> getSelectedList() const;
    // Selects the first `max` rows (in tag order) when selected, else none.
    void setAllSelected(bool selected, int max);
    int getTotalCount() const { return totalCount; }
    // Scrolls so row `index` is centred, unless every row fits.
    void setMoveTo(int index, float seconds);

    // The rows in view now (with the allowance for missing rows).
    Range getVisibleRange() const;
    ListViewItem* getItem(int tag) const;
    bool isIgnoringChecks() const { return ignoreChecks; }

    ListScrollView() = default;

  private:
    void onScrollEvent(EventType type);
    void initRowsInRange(const Range& range);
    void onCheckItem(int tag);
    bool vertical() const { return getDirection() != Direction::HORIZONTAL; }

    int viewWidth = 0;
    int viewHeight = 0;
    int itemSize = 1;
    int totalCount = 0;
    int perLine = 1;
    bool ignoreChecks = true;
};
