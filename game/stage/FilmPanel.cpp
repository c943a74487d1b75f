/*
 * Shows the remaining differences in one of two forms, chosen once in init() from the stage info.
 * In a landmark stage buildPointers() fills ids and adds tagged sprites, and onSpotIt() later uses
 * that order to find and tick the right one. Otherwise a sprite-sheet counter is created and
 * onUpdate() sets its frame. Each of these two update methods does nothing in the other form.
 */
#include "stage/FilmPanel.h"

#include <algorithm>

#include "app/GameManager.h"
#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "stage/StageSheet.h"
#include "ui/ImageManager.h"
#include "ui/SpriteAnimation.h"

namespace {

constexpr char POINTER_IMAGE[] = "images/stage/stage_pointer.png";
constexpr char CHECK_IMAGE[] = "images/stage/icon_check2.png";
constexpr char COUNTER_SHEET[] = "images/stage/icon_spot_sprite.png";

}  // namespace

engine::RefPtr<FilmPanel> FilmPanel::create() {
    auto panel = engine::makeRef<FilmPanel>();
    return panel->init() ? panel : nullptr;
}

bool FilmPanel::init() {
    if (!engine::Node::init()) {
        return false;
    }
    setName("film_panel");
    const StageInfo* info = GameManager::getInstance()->getStageInfo();
    landmark = info && info->isLandmark;
    if (landmark) {
        buildPointers();
        return true;
    }
    counter = SpriteAnimation::create(ImageManager::getTexture(COUNTER_SHEET), 54, 56, 100, -1,
                                      false, false);
    if (counter) {
        counter->setScale(0.8f);
        counter->setPosition(-30.f, 32.f);
        addChild(counter);
    }
    onUpdate();
    return true;
}

void FilmPanel::buildPointers() {
    const StageInfo* info = GameManager::getInstance()->getStageInfo();
    const int n = info ? static_cast<int>(info->items.size()) : 0;
    for (int i = 0; i < n; ++i) {
        if (auto pointer = StageSheet::getSprite(POINTER_IMAGE)) {
            // The row ends at x -30 whatever n is: with n = 5 the pointers run from -230 to -30 in
            // steps of 50.
            pointer->setPosition(20.f - 50.f * n + 50.f * i, 32.f);
            pointer->setTag(i + 1);
            addChild(pointer);
        }
        // The id is stored even when no sprite was made, so index i still matches tag i + 1 in
        // onSpotIt().
        ids.push_back(info->items[i].id);
    }
}

void FilmPanel::onUpdate() {
    const StageInfo* info = GameManager::getInstance()->getStageInfo();
    if (counter && info) {
        // The frame index is the number of items left.
        counter->changeFrame(info->getItemLeftCount());
    }
}

void FilmPanel::onSpotIt(const std::string& id) {
    if (!landmark) {
        return;
    }
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) {
        return;
    }
    const int i = static_cast<int>(it - ids.begin());
    const int n = static_cast<int>(ids.size());
    if (engine::Node* pointer = getChildByTag(i + 1)) {
        pointer->runAction(engine::EaseBackInOut::create(engine::ScaleTo::create(0.15f, 0.82f)));
    }
    if (auto check = StageSheet::getSprite(CHECK_IMAGE)) {
        // Puts the check 14 to the right of its pointer and 5 below it: for n = 5 and i = 0, x is
        // -216 against -230.
        check->setPosition(-50.f * (n - 1 - i) - 16.f, 27.f);
        check->setName("check_" + id);
        addChild(check);
    }
}
