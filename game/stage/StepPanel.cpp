/*
 * Draws the row of five step markers, rebuilt from scratch by each onUpdate call, so no marker
 * state is carried between steps. The row node made in init must exist before the first update.
 */
#include "stage/StepPanel.h"

#include "engine/nodes/Sprite.h"
#include "stage/StageSheet.h"
#include "ui/ImageManager.h"
#include "ui/TextBox.h"

engine::RefPtr<StepPanel> StepPanel::create() {
    auto panel = engine::makeRef<StepPanel>();
    return panel->init() ? panel : nullptr;
}

bool StepPanel::init() {
    if (!engine::Node::init()) {
        return false;
    }
    setName("step_panel");
    row = engine::Node::create();
    // Markers sit at x 0 to 180 within the row, so the -90 shift centres them on the panel.
    row->setPosition(-90.f, 5.f);
    addChild(row);
    return true;
}

// For step 3, markers 1 and 2 are clear, 3 is on with its number, and 4 and 5 are off.
void StepPanel::onUpdate(int step) {
    row->removeAllChildren();
    for (int i = 1; i <= 5; ++i) {
        const char* path = i == step  ? "images/stage/step_on.png"
                           : i < step ? "images/stage/step_clear.png"
                                      : "images/stage/step_off.png";
        auto sprite = StageSheet::getSprite(path);
        if (!sprite) {
            continue;
        }
        sprite->setPosition(45.f * static_cast<float>(i - 1), 0.f);
        sprite->setName(i == step ? "step_on" : i < step ? "step_clear" : "step_off");
        if (i == step) {
            auto number =
                TextBox::create(35, 35, "ui_sans_003", 28, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
            number->setText(std::to_string(step));
            number->setPosition(45.f, 20.f);
            sprite->addChild(number);
        }
        // The higher z-order draws the current marker above its neighbours.
        row->addChild(sprite, i == step ? 1 : 0);
    }
}
