/*
 * Drives the engine without a window: it steps the Director's main loop by a fixed time, feeds
 * simulated touches and keys to its dispatcher, and reads the scene back as JSON or by searching
 * for text. Input is delivered synchronously, before the call returns, while anything that depends
 * on frames needs stepFrames or stepSeconds. One pointer is simulated at a time, held in _touch
 * from touchDown until touchUp or touchCancel.
 */
#include "engine/headless/HeadlessRunner.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

#include "engine/event/Events.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// A node counts as visible only if it and all its ancestors are.
bool effectivelyVisible(const Node* node) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

void writeNode(Writer& w, const Node* node) {
    w.StartObject();
    w.Key("class");
    w.String(node->getClassName().c_str());
    w.Key("tag");
    w.Int(node->getTag());
    w.Key("name");
    w.String(node->getName().c_str());
    w.Key("position");
    w.StartArray();
    w.Double(node->getPositionX());
    w.Double(node->getPositionY());
    w.EndArray();
    Rect box = node->getWorldBoundingBox();
    w.Key("bounds");
    w.StartArray();
    w.Double(box.origin.x);
    w.Double(box.origin.y);
    w.Double(box.size.width);
    w.Double(box.size.height);
    w.EndArray();
    w.Key("visible");
    // The node's own flag: a child of a hidden parent can still report true here.
    w.Bool(node->isVisible());
    w.Key("opacity");
    w.Int(node->getDisplayedOpacity());
    w.Key("z");
    w.Int(node->getLocalZOrder());
    std::string text = node->getDisplayText();
    // The key is left out for nodes without text, so readers must allow for its absence.
    if (!text.empty()) {
        w.Key("text");
        w.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    }
    w.Key("children");
    w.StartArray();
    for (const Node* child : node->getChildren()) {
        writeNode(w, child);
    }
    w.EndArray();
    w.EndObject();
}

// Visits in drawing order, so the last match is the front-most.
void findTextIn(Node* node, const std::string& text, Node*& found) {
    // Skips the whole subtree, as hiding a node hides its descendants.
    if (!node->isVisible()) {
        return;
    }
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // Splits children at z 0 in the same way as the dispatcher's numbering, so front-most means
    // the same for searches and for touches.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        findTextIn(children[i], text, found);
    }
    if (node->getDisplayText() == text) {
        found = node;
    }
    for (; i < children.size(); ++i) {
        findTextIn(children[i], text, found);
    }
}

}  // namespace

HeadlessRunner::HeadlessRunner(float step) : _step(step) {
    Director::getInstance()->setFixedDeltaTime(step);
}

HeadlessRunner::~HeadlessRunner() {
    // peekInstance can return null, in which case there is no director left to reset.
    if (Director* d = Director::peekInstance()) {
        d->setFixedDeltaTime(0.f);
    }
}

void HeadlessRunner::stepFrames(int frames) {
    Director* d = Director::getInstance();
    for (int i = 0; i < frames && !d->isEnded(); ++i) {
        d->mainLoop(_step);
    }
}

void HeadlessRunner::stepSeconds(float seconds) {
    // Rounds up to whole frames; the small subtraction absorbs float error. With a step of 0.1,
    // 0.25 seconds gives ceil(2.4999) = 3 frames, and a quotient of 5.00001 gives 5 rather than 6.
    // The step must not be zero.
    stepFrames(static_cast<int>(std::ceil(seconds / _step - 1e-4f)));
}

void HeadlessRunner::touchDown(const Vec2& point) {
    // A touch still down is ended first at its last location, so its claimants hear an end before
    // the new touch begins.
    if (_touch) {
        touchUp(_touch->getLocation());
    }
    _touch = makeRef<Touch>();
    _touch->setTouchInfo(0, point);
    Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::BEGAN,
                                                                 _touch);
}

void HeadlessRunner::touchMove(const Vec2& point) {
    if (!_touch) {
        return;
    }
    _touch->setTouchInfo(0, point);
    Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::MOVED,
                                                                 _touch);
}

void HeadlessRunner::touchUp(const Vec2& point) {
    if (!_touch) {
        return;
    }
    // Moved out before dispatching, so a callback that calls touchDown starts a fresh touch
    // instead of ending this one again; the local reference keeps the Touch alive meanwhile.
    RefPtr<Touch> touch = std::move(_touch);
    touch->setTouchInfo(0, point);
    Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::ENDED,
                                                                 touch);
}

void HeadlessRunner::touchCancel() {
    if (!_touch) {
        return;
    }
    RefPtr<Touch> touch = std::move(_touch);
    Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::CANCELLED,
                                                                 touch);
}

void HeadlessRunner::tap(const Vec2& point) {
    touchDown(point);
    // Gives the scene one frame to react to the press before the release arrives.
    stepFrames(1);
    touchUp(point);
}

// Sends down and up back to back with no frame between them, so code that polls key state per
// frame sees no held key.
void HeadlessRunner::keyPress(KeyCode code) {
    EventKeyboard down(code, true);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&down);
    keyRelease(code);
}

void HeadlessRunner::keyRelease(KeyCode code) {
    EventKeyboard up(code, false);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&up);
}

// A null node gives "{}", which is also what dumpScene returns when no scene is running.
std::string HeadlessRunner::dumpNode(const Node* node) {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    if (node) {
        writeNode(w, node);
    } else {
        w.StartObject();
        w.EndObject();
    }
    return buffer.GetString();
}

std::string HeadlessRunner::dumpScene() const {
    return dumpNode(Director::getInstance()->getRunningScene());
}

Node* HeadlessRunner::findText(Node* root, const std::string& text) {
    Node* found = nullptr;
    // An empty text would match nodes that have none, so it finds nothing instead.
    if (root && !text.empty()) {
        findTextIn(root, text, found);
    }
    // The search starts at root and never looks above it, so hidden ancestors of root are checked
    // here.
    return found && effectivelyVisible(found) ? found : nullptr;
}

}  // namespace engine
