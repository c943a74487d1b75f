/*
 * Builds a modal panel over the running scene and turns a tap into one callback. create() builds
 * the nodes and the touch listener, show() attaches the overlay, and a lifted touch goes through
 * buttonAt() and choose() to report(). Leaving the scene in another way reaches report() through
 * onExit(). Both routes share _reported, so the first result wins and later ones are dropped.
 */
#include "HostOverlay.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListeners.h"
#include "engine/event/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

namespace {

constexpr float PANEL_W = 620.f;
constexpr float PANEL_H = 320.f;
constexpr float BUTTON_W = 170.f;
constexpr float BUTTON_H = 64.f;
constexpr float BUTTON_GAP = 24.f;
constexpr char FONT[] = "sans";

// Can return null, so callers test the label before they use it.
engine::RefPtr<engine::Label> makeLabel(const std::string& text, float size) {
    auto label = engine::Label::createWithSystemFont(text, FONT, size);
    if (label) {
        label->setTextColor(engine::Color4B{255, 255, 255, 255});
    }
    return label;
}

}  // namespace

engine::RefPtr<HostOverlay> HostOverlay::create(const std::string& title,
                                                const std::string& message,
                                                const std::vector<std::string>& buttons,
                                                ChoiceCallback onChoice) {
    auto overlay = engine::makeRef<HostOverlay>();
    if (!overlay->initWithParams(title, message, buttons, std::move(onChoice))) {
        return nullptr;
    }
    return overlay;
}

bool HostOverlay::initWithParams(const std::string& title, const std::string& message,
                                 const std::vector<std::string>& buttons, ChoiceCallback onChoice) {
    engine::Director* d = engine::Director::getInstance();
    engine::Size visible = d->getVisibleSize();
    if (!initWithColor(engine::Color4B{0, 0, 0, 170}, visible.width, visible.height)) {
        return false;
    }
    setPosition(d->getVisibleOrigin());
    _onChoice = std::move(onChoice);
    _panel = engine::LayerColor::create(engine::Color4B{38, 44, 60, 255}, PANEL_W, PANEL_H);
    addChild(_panel);
    _title = makeLabel(title, 34.f);
    _message = makeLabel(message, 26.f);
    // layOut() and setMessage() use both labels without a test, so a missing one must fail here.
    if (!_title || !_message) {
        return false;
    }
    _panel->addChild(_title);
    _panel->addChild(_message);
    for (const std::string& text : buttons) {
        Button b;
        b.face = engine::LayerColor::create(engine::Color4B{70, 130, 200, 255}, BUTTON_W, BUTTON_H);
        b.caption = makeLabel(text, 28.f);
        if (!b.caption) {
            return false;
        }
        b.face->addChild(b.caption);
        _panel->addChild(b.face);
        _buttons.push_back(b);
    }
    // Needs the content size set by initWithColor() and the full list of buttons, since the row is
    // centred by their count.
    layOut();

    auto touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // Claims touches that miss the buttons as well, which keeps them from the game behind the
    // panel.
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // The point where the finger lifts decides; where it went down is not compared.
    touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        int index = buttonAt(touch->getLocation());
        if (index >= 0 && _buttons[static_cast<std::size_t>(index)].enabled) {
            choose(index);
        }
    };
    d->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    return true;
}

void HostOverlay::layOut() {
    const engine::Size& size = getContentSize();
    _panel->setPosition((size.width - PANEL_W) / 2.f, (size.height - PANEL_H) / 2.f);
    _title->setAnchorPoint({0.5f, 0.5f});
    _title->setPosition(PANEL_W / 2.f, PANEL_H - 50.f);
    _message->setAnchorPoint({0.5f, 0.5f});
    _message->setPosition(PANEL_W / 2.f, PANEL_H / 2.f + 20.f);
    // Two buttons take 2 * 170 + 24 = 364, so the row starts at (620 - 364) / 2 = 128 and the
    // second button at 322. Three take 558 and still fit the panel. The empty case is apart
    // because size() - 1 would wrap around.
    float rowWidth = static_cast<float>(_buttons.size()) * BUTTON_W +
                     static_cast<float>(_buttons.empty() ? 0 : _buttons.size() - 1) * BUTTON_GAP;
    float x = (PANEL_W - rowWidth) / 2.f;
    for (Button& b : _buttons) {
        b.face->setPosition(x, 30.f);
        b.caption->setAnchorPoint({0.5f, 0.5f});
        b.caption->setPosition(BUTTON_W / 2.f, BUTTON_H / 2.f);
        x += BUTTON_W + BUTTON_GAP;
    }
}

bool HostOverlay::show() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Without a scene the callback stays pending: nothing is reported.
    if (!scene) {
        return false;
    }
    scene->addChild(this, Z_ORDER);
    return true;
}

void HostOverlay::setMessage(const std::string& message) {
    _message->setString(message);
}

// An index outside the row is ignored. The flag holds back taps; choose() does not look at it.
void HostOverlay::setButtonEnabled(int index, bool enabled) {
    if (index < 0 || index >= static_cast<int>(_buttons.size())) {
        return;
    }
    Button& b = _buttons[static_cast<std::size_t>(index)];
    b.enabled = enabled;
    b.face->setOpacity(enabled ? 255 : 90);
}

// Gives the index in creation order, which is also the value the callback gets, or -1 for a miss.
// Disabled buttons are found too, so the caller checks the flag.
int HostOverlay::buttonAt(const engine::Vec2& worldPoint) const {
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (_buttons[i].face->getWorldBoundingBox().containsPoint(worldPoint)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void HostOverlay::report(int choice) {
    if (_reported) {
        return;
    }
    // Set before the callback runs, so a callback that closes the overlay does not cause a second
    // report.
    _reported = true;
    if (_onChoice) {
        // Moved to a local so the function outlives the call even if the callback lets go of the
        // overlay.
        ChoiceCallback callback = std::move(_onChoice);
        callback(choice);
    }
}

void HostOverlay::choose(int index) {
    // The callback or the removal may drop the last other reference, and getParent() still needs a
    // live object.
    engine::RefPtr<HostOverlay> keep(this);
    // Must come before the removal, because onExit() would otherwise report DISMISSED first.
    report(index);
    // The callback may have removed the overlay already.
    if (getParent()) {
        removeFromParent();
    }
}

void HostOverlay::onExit() {
    LayerColor::onExit();
    // Does nothing after choose(), which has reported by then.
    report(DISMISSED);
}
