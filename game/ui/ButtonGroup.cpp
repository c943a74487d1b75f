/*
 * Keeps a list of buttons with at most one chosen and lays them out. addButton stores each
 * button's index as its parameter, and a click brings that text back through onButtonClick to
 * setSelectIndex. That updates the looks, runs the layout again and tells onSelect. Buttons are
 * stored in the order they were added, and both index and position depend on it.
 */
#include "ui/ButtonGroup.h"

#include <string>

#include "text/StringUtil.h"
#include "ui/SelectButton.h"

engine::RefPtr<ButtonGroup> ButtonGroup::create(int gap, int orientation, int perRow) {
    return engine::createWith(&ButtonGroup::initWithParams, gap, orientation, perRow);
}

bool ButtonGroup::initWithParams(int spacing, int direction, int firstRow) {
    if (!Node::init()) {
        return false;
    }
    gap = spacing;
    orientation = direction;
    perRow = firstRow;
    selectIndex = -1;
    return true;
}

void ButtonGroup::addButton(SelectButton* button) {
    if (!button) {
        return;
    }
    // Read before the button joins the list, so the size is its own zero-based index.
    button->setParam(std::to_string(buttons.size()));
    button->setClickHandler([this](void* param) { onButtonClick(param); }, true);
    addChild(button);
    buttons.emplace_back(button);
    updateRange();
}

void ButtonGroup::onButtonClick(void* param) {
    if (!param) {
        return;
    }
    setSelectIndex(StringUtil::getStoI(*static_cast<std::string*>(param)), false);
}

void ButtonGroup::setSelectIndex(int index, bool silent) {
    // An index that matches no button, such as -1, deselects them all.
    if (index != selectIndex) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            buttons[i]->selected(static_cast<int>(i) == index);
        }
        selectIndex = index;
        // The layout reads getIsSelected, so it has to follow the changes above.
        updateRange();
    }
    if (!silent && onSelect) {
        onSelect(selectIndex + 1);
    }
}

void ButtonGroup::setSelectItemIndex(int index, bool selected) {
    if (index >= 0 && index < static_cast<int>(buttons.size())) {
        buttons[static_cast<std::size_t>(index)]->selected(selected);
    }
}

void ButtonGroup::setEnabled(bool enabled) {
    for (auto& button : buttons) {
        button->setEnabled(enabled);
    }
}

void ButtonGroup::changeGap(int spacing) {
    gap = spacing;
    updateRange();
}

void ButtonGroup::update() {
    for (auto& button : buttons) {
        button->onUpdate();
    }
}

void ButtonGroup::updateRange() {
    const int n = static_cast<int>(buttons.size());
    const float spacing = static_cast<float>(gap);
    // The running coordinate is whole units, truncated after every step.
    int p = 0;
    for (int i = 0; i < n; ++i) {
        SelectButton* b = buttons[static_cast<std::size_t>(i)];
        if (orientation == HORIZONTAL) {
            float x = static_cast<float>(p);
            if (b->getIsSelected()) {
                // The shift goes into x and not into p, so selecting a button does not move its
                // neighbours.
                x += b->sheetGap();
            }
            b->setPositionX(x);
            if (perRow > 0 && i == perRow - 1) {
                // The second row starts centred under the first.
                const float e = static_cast<float>(2 * perRow - n) / 2.f;
                // Five buttons of width 100 with gap 20 and perRow 3 put the first row at 0, 120
                // and 240. Then e is (6 - 5) / 2 = 0.5 and p is 60, so the second row stands at 60
                // and 180.
                p = static_cast<int>(e * (spacing + b->width()));
            } else {
                p = static_cast<int>(static_cast<float>(p) + b->width() + spacing);
            }
            if (i >= perRow) {
                b->setPositionY(-(b->height() + spacing));
            }
        } else {
            float y = static_cast<float>(p);
            if (b->getIsSelected()) {
                y -= b->sheetGap();
            }
            b->setPositionY(y);
            // A column grows downward from 0, as y points up.
            p = static_cast<int>(static_cast<float>(p) - (b->height() + spacing));
        }
    }
}
