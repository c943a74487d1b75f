#pragma once

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class SelectButton;

// Select buttons in a row (optionally wrapping into a second, centred row) or a column, of
// which one is selected at a time, like radio buttons.
class ButtonGroup : public engine::Node {
  public:
    static constexpr int HORIZONTAL = 1;

    // orientation 1 is horizontal, anything else vertical; perRow 0 keeps one row.
    static engine::RefPtr<ButtonGroup> create(int gap, int orientation, int perRow);
    bool initWithParams(int gap, int orientation, int perRow);
    std::string getClassName() const override { return "ButtonGroup"; }

    void addButton(SelectButton* button);
    // Selects one button; unless silent, onSelect then hears the 1-based number, even when
    // nothing changed.
    void setSelectIndex(int index, bool silent);
    // Changes one button's look only.
    void setSelectItemIndex(int index, bool selected);
    int getSelectIndex() const { return selectIndex; }
    std::vector<engine::RefPtr<SelectButton>> getButtonList() const { return buttons; }
    void setEnabled(bool enabled);
    void changeGap(int gap);
    // Asks every button to refresh its look.
    using engine::Node::update;
    void update();
    // Lays the buttons out.
    void updateRange();

    int getGap() const { return gap; }
    int getPerRow() const { return perRow; }

    // Hears the 1-based number of the selected button; may be empty.
    std::function<void(int)> onSelect;

    ButtonGroup() = default;

  private:
    void onButtonClick(void* param);

    int gap = 0;
    std::vector<engine::RefPtr<SelectButton>> buttons;
    int orientation = HORIZONTAL;
    int selectIndex = -1;
    int perRow = 0;
};
