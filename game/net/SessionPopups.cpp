/*
 * Keeps four functions handed in from outside and calls them on request, so popups open and close
 * without their classes being known here; an unset function yields null or false.
 */
#include "net/SessionPopups.h"

#include "engine/scene/Node.h"

// Wiring again replaces both functions.
void SessionPopups::wireSystemPopup(SystemPopupMaker make, BackKeyCloser closeByBackKey) {
    _systemPopup = std::move(make);
    _closeByBackKey = std::move(closeByBackKey);
}

void SessionPopups::wirePausePopup(PausePopupMaker make, PauseTest isPausePopup) {
    _pausePopup = std::move(make);
    _isPausePopup = std::move(isPausePopup);
}

engine::RefPtr<engine::Node> SessionPopups::makeSystemPopup(int kind) const {
    return _systemPopup ? _systemPopup(kind) : nullptr;
}

engine::RefPtr<engine::Node> SessionPopups::makePausePopup() const {
    return _pausePopup ? _pausePopup() : nullptr;
}

// The popup is tested first, so the wired function never receives null.
bool SessionPopups::closeByBackKey(engine::Node* popup) const {
    return popup && _closeByBackKey && _closeByBackKey(popup);
}

bool SessionPopups::isPausePopup(engine::Node* popup) const {
    return popup && _isPausePopup && _isPausePopup(popup);
}
