/*
 * Plays automation commands against the live game by sending it touches, keys and text and by
 * stepping frames through the driver. Commands come from a parsed list or, line by line, from a
 * descriptor read while the game goes on; both ways end in execute(). Game time moves only in
 * frame(), which waits, taps and the idle stream loop call. Between commands, _touch holds the
 * finger that is down and _stopped remembers that the game has ended. A failure leaves its text in
 * _error and makes run() return 1.
 */
#include "ScriptRunner.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>

#include "FrameDriver.h"
#include "app/GameManager.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/Events.h"
#include "engine/event/Touch.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextInputTarget.h"

namespace {

constexpr int PHASE_DOWN = 0;
constexpr int PHASE_MOVE = 1;
constexpr int PHASE_UP = 2;

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

}  // namespace

ScriptRunner::ScriptRunner(FrameDriver& driver, std::vector<ScriptCommand> commands)
    : _driver(driver), _commands(std::move(commands)) {}

ScriptRunner::ScriptRunner(FrameDriver& driver, int inputFd) : _driver(driver), _inputFd(inputFd) {}

ScriptRunner::~ScriptRunner() = default;

std::string ScriptRunner::dumpJson() {
    GameManager* gm = GameManager::getInstance();
    // The scene type is the same number that "wait-until scene" compares, so a dump shows which N
    // to wait for. The node dump is put in unquoted, as a JSON value of its own.
    return "{\"sceneType\":" + std::to_string(static_cast<int>(gm->getCurrentSceneType())) +
           ",\"scene\":" +
           engine::HeadlessRunner::dumpNode(engine::Director::getInstance()->getRunningScene()) +
           "}";
}

// A descriptor of 0 or more selects the stream; otherwise the list runs. The result is 0 at "quit"
// or the end of the commands and 1 at the first failure, after which nothing more runs.
int ScriptRunner::run() {
    if (_inputFd >= 0) {
        return runStream();
    }
    for (const ScriptCommand& c : _commands) {
        if (c.kind == ScriptCommand::Kind::QUIT) {
            return 0;
        }
        if (!execute(c)) {
            return 1;
        }
    }
    return 0;
}

// True means go on with the next line, which includes a blank line or a comment. False means stop,
// with the exit code in `code`: 0 for "quit", 1 for a bad line or a failed command.
bool ScriptRunner::runLine(const std::string& raw, int number, int& code) {
    std::string error;
    auto c = ScriptCommand::parseNumbered(raw, number, error);
    if (!error.empty()) {
        _error = error;
        code = 1;
        return false;
    }
    if (!c) {
        return true;
    }
    if (c->kind == ScriptCommand::Kind::QUIT) {
        code = 0;
        return false;
    }
    if (!execute(*c)) {
        code = 1;
        return false;
    }
    return true;
}

int ScriptRunner::runStream() {
    std::string pending;
    int number = 0;
    bool ended = false;
    for (;;) {
        // Runs the complete lines on hand before reading more. A part without its newline stays in
        // `pending` until the rest arrives.
        for (std::size_t nl = pending.find('\n'); nl != std::string::npos;
             nl = pending.find('\n')) {
            const std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            int code = 0;
            if (!runLine(line, ++number, code)) {
                return code;
            }
        }
        if (ended) {
            int code = 0;
            // The last line may lack a newline and still runs. The condition covers both sides of
            // the "||", so `code` counts only when runLine() says stop.
            return pending.empty() || runLine(pending, ++number, code) ? 0 : code;
        }
        pollfd waiting{_inputFd, POLLIN, 0};
        // A time-out of 0 returns at once, so waiting for input never holds up the game. A closed
        // pipe also wakes poll(), and read() then returns 0.
        if (::poll(&waiting, 1, 0) > 0) {
            char buf[4096];
            const ssize_t n = ::read(_inputFd, buf, sizeof buf);
            if (n > 0) {
                pending.append(buf, static_cast<std::size_t>(n));
            } else {
                // The end of the input and a read error both land here; what is left in `pending`
                // is still run.
                ended = true;
            }
            continue;
        }
        // Nothing to read yet: the game goes on meanwhile, in real time.
        _driver.holdToRealTime(true);
        const bool running = frame();
        // Switched off again before the next command, so the hold covers just the idle frames.
        _driver.holdToRealTime(false);
        // The game closing while no command is running is a normal end, whereas inside a wait or a
        // tap it is a failure.
        if (!running) {
            return 0;
        }
    }
}

bool ScriptRunner::fail(const ScriptCommand& c, const std::string& why) {
    _error = "line " + std::to_string(c.line) + ": " + c.source + ": " + why;
    return false;
}

bool ScriptRunner::frame() {
    // Once the driver has reported the end, it is not stepped again.
    if (_stopped) {
        return false;
    }
    _stopped = !_driver.step();
    return !_stopped;
}

bool ScriptRunner::waitGameTime(float seconds) {
    // Counted from each frame's own delta, so it holds with fixed and measured frame times.
    double passed = 0.0;
    // The small margin saves an extra frame when rounding leaves the sum just short: 0.9999995
    // already ends a wait of 1. Whole frames are stepped, so deltas of 0.3 take four frames, and 0
    // seconds takes none.
    while (passed + 1e-6 < seconds) {
        if (!frame()) {
            return false;
        }
        passed += engine::Director::getInstance()->getDeltaTime();
    }
    return true;
}

bool ScriptRunner::conditionHolds(const ScriptCommand& c) const {
    // The type alone is not enough: the running scene must also be the one the game manager holds,
    // so the wait goes on while the two differ.
    if (c.kind == ScriptCommand::Kind::UNTIL_SCENE) {
        return static_cast<int>(GameManager::getInstance()->getCurrentSceneType()) == c.sceneType &&
               engine::Director::getInstance()->getRunningScene() ==
                   GameManager::getInstance()->getCurrentScene();
    }
    return engine::HeadlessRunner::findText(engine::Director::getInstance()->getRunningScene(),
                                            c.text) != nullptr;
}

bool ScriptRunner::waitUntil(const ScriptCommand& c) {
    using Clock = std::chrono::steady_clock;
    // A steady clock is not moved by changes to the system time. The seconds are a fraction and
    // must be cast to the clock's own unit.
    auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(static_cast<double>(c.seconds)));
    // The condition is tested before the deadline, so one that already holds needs no frame, and
    // one met during the last frame still counts.
    while (!conditionHolds(c)) {
        if (Clock::now() >= deadline) {
            return fail(c, "timed out");
        }
        if (!frame()) {
            return fail(c, "the game stopped");
        }
    }
    return true;
}

void ScriptRunner::touch(int phase, const engine::Vec2& point) {
    if (phase == PHASE_DOWN) {
        // There is one finger, with id 0. A second "down" first lifts it where it last was, so a
        // began touch gets its end before the next begins.
        if (_touch) {
            touch(PHASE_UP, _touch->getLocation());
        }
        _touch = engine::makeRef<engine::Touch>();
        _touch->setTouchInfo(0, point);
        dispatcher()->dispatchTouch(engine::EventTouch::EventCode::BEGAN, _touch);
        return;
    }
    // A move or an up with no finger down is ignored, and the command still succeeds.
    if (!_touch) {
        return;
    }
    _touch->setTouchInfo(0, point);
    if (phase == PHASE_MOVE) {
        dispatcher()->dispatchTouch(engine::EventTouch::EventCode::MOVED, _touch);
    } else {
        // Taken out of _touch before the dispatch, so no finger counts as down while the listeners
        // run, and `t` keeps the touch alive for them.
        engine::RefPtr<engine::Touch> t = std::move(_touch);
        dispatcher()->dispatchTouch(engine::EventTouch::EventCode::ENDED, t);
    }
}

bool ScriptRunner::execute(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::WAIT:
            return waitGameTime(c.seconds) || fail(c, "the game stopped");
        case Kind::TAP:
        case Kind::TAP_TEXT: {
            engine::Vec2 at{c.x, c.y};
            if (c.kind == Kind::TAP_TEXT) {
                engine::Node* node = engine::HeadlessRunner::findText(
                    engine::Director::getInstance()->getRunningScene(), c.text);
                if (!node) {
                    return fail(c, "no visible text \"" + c.text + "\"");
                }
                engine::Rect box = node->getWorldBoundingBox();
                // The centre of the text's box: origin (100, 40) and size 60 by 20 give (130, 50).
                at = {box.origin.x + box.size.width / 2.f, box.origin.y + box.size.height / 2.f};
            }
            touch(PHASE_DOWN, at);
            // One frame passes between down and up, so the game can act on the press before the
            // release. The up is sent even if the game stopped in that frame, so no finger stays
            // down for later.
            bool running = frame();
            touch(PHASE_UP, at);
            return running || fail(c, "the game stopped");
        }
        case Kind::TOUCH_DOWN:
            // The touch commands step no frame themselves; a script that wants a drag spread over
            // frames puts waits between them.
            touch(PHASE_DOWN, {c.x, c.y});
            return true;
        case Kind::TOUCH_MOVE:
            touch(PHASE_MOVE, {c.x, c.y});
            return true;
        case Kind::TOUCH_UP:
            touch(PHASE_UP, {c.x, c.y});
            return true;
        case Kind::KEY_BACK: {
            // Both key events go out in the same frame, without a step between them.
            engine::EventKeyboard down(engine::KeyCode::KEY_BACK, true);
            dispatcher()->dispatchEvent(&down);
            engine::EventKeyboard up(engine::KeyCode::KEY_BACK, false);
            dispatcher()->dispatchEvent(&up);
            return true;
        }
        case Kind::KEY_ERASE:
        case Kind::TYPE: {
            // What the window hands the text input being edited.
            engine::TextInputTarget* input = engine::TextInputTarget::getActive();
            // Typing needs an input already in edit, so a script taps the field first.
            if (!input) {
                return fail(c, "no text input is being edited");
            }
            if (c.kind == Kind::TYPE) {
                input->insertText(c.text);
            } else {
                input->deleteBackward();
            }
            return true;
        }
        case Kind::UNTIL_SCENE:
        case Kind::UNTIL_TEXT:
            return waitUntil(c);
        case Kind::SHOT: {
            std::string why;
            return _driver.screenshot(c.file, why) || fail(c, why);
        }
        case Kind::DUMP: {
            if (c.file == ScriptCommand::STANDARD_STREAM) {
                // One line per dump, flushed, so the reader can act on it at once.
                std::cout << dumpJson() << '\n' << std::flush;
                return std::cout.good() || fail(c, "cannot write the standard output");
            }
            std::ofstream out(c.file, std::ios::binary | std::ios::trunc);
            out << dumpJson() << '\n';
            // Closed before the test, so an error while flushing the last bytes is seen as well as
            // a failed open.
            out.close();
            return out.good() || fail(c, "cannot write " + c.file);
        }
        case Kind::QUIT:
            // run() and runLine() act on "quit" before they call execute(), so this case has
            // nothing to do.
            return true;
    }
    return true;
}
