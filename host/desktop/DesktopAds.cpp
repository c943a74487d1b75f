/*
 * Plays simulated ads as an overlay with a countdown and tells the game the outcome through
 * onHostAdsReport. play() puts up the overlay and starts a one-second timer, tick() lowers
 * _secondsLeft, and the overlay's choice callback leads to finish(), which picks the report from
 * the choice and the seconds left. _overlay also serves as the busy flag: isReady() refuses a new
 * ad while it is set. Until the game has called initAds, a play is answered with STATE_NO_RESULT.
 */
#include "DesktopAds.h"

#include "bridge/HostBridge.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

constexpr int STATE_SHOWING = 2;
constexpr int STATE_NO_RESULT = 3;
constexpr int STATE_CLOSED = 4;
constexpr char TICK_TIMER[] = "host.ad.tick";

// The lambda copies its values and holds no pointer to DesktopAds, so a queued report does not
// depend on that object or on a later change of _placement.
void reportLater(const std::string& placement, int state, int flag1) {
    engine::Director::getInstance()->getScheduler()->runOnMainThread(
        [placement, state, flag1] { onHostAdsReport(placement, state, flag1, 0); });
}

std::string countdownText(int seconds) {
    return seconds > 0 ? "The ad ends in " + std::to_string(seconds) + " s" : "The ad has ended";
}

}  // namespace

DesktopAds::~DesktopAds() {
    cancelPending();
}

bool DesktopAds::isReady(const std::string& placement) const {
    return _started && !_overlay && (placement == REWARDED || placement == INTERSTITIAL);
}

void DesktopAds::cancelPending() {
    if (engine::Director* d = engine::Director::peekInstance()) {
        d->getScheduler()->unscheduleAllForTarget(this);
    }
    if (_overlay) {
        // _overlay is emptied before choose() runs the callback, which is how finish() knows to
        // stay silent; the local reference keeps the overlay alive until choose() returns.
        engine::RefPtr<HostOverlay> overlay = std::move(_overlay);
        overlay->choose(HostOverlay::DISMISSED);
    }
}

void DesktopAds::registerMethods(RegistryHostChannel& channel) {
    channel.add(HOST_CLASS, "initAds", "()V", [this](const auto&) {
        _started = true;
        return HostValue{};
    });
    channel.add(HOST_CLASS, "isReadyAds", "(Ljava/lang/String;)Z", [this](const auto& args) {
        return HostValue{isReady(std::get<std::string>(args[0]))};
    });
    // Both placements stay loaded, so there is nothing to fetch.
    channel.add(HOST_CLASS, "cacheAds", "(Ljava/lang/String;)V",
                [](const auto&) { return HostValue{}; });
    channel.add(HOST_CLASS, "playAds", "(Ljava/lang/String;)V", [this](const auto& args) {
        play(std::get<std::string>(args[0]));
        return HostValue{};
    });
}

void DesktopAds::play(const std::string& placement) {
    if (!isReady(placement)) {
        reportLater(placement, STATE_NO_RESULT, 0);
        return;
    }
    _placement = placement;
    _secondsLeft = static_cast<int>(_context.settings.adSeconds);
    std::string title =
        placement == REWARDED ? "Rewarded video (simulated)" : "Advertisement (simulated)";
    _overlay = HostOverlay::create(title, countdownText(_secondsLeft), {"Close"},
                                   [this](int choice) { finish(choice); });
    if (!_overlay || !_overlay->show()) {
        _overlay = nullptr;
        reportLater(placement, STATE_NO_RESULT, 0);
        return;
    }
    reportLater(placement, STATE_SHOWING, 0);
    // With 5 ad seconds the overlay opens at 5, the ticks show 4, 3, 2, 1 and then the end text,
    // and the fifth tick stops the timer. The overlay stays up until the player closes it.
    engine::Director::getInstance()->getScheduler()->schedule([this](float) { tick(); }, this, 1.f,
                                                              false, TICK_TIMER);
}

void DesktopAds::tick() {
    if (_secondsLeft > 0) {
        --_secondsLeft;
    }
    if (_overlay) {
        _overlay->setMessage(countdownText(_secondsLeft));
    }
    if (_secondsLeft == 0) {
        engine::Director::getInstance()->getScheduler()->unschedule(TICK_TIMER, this);
    }
}

void DesktopAds::finish(int choice) {
    bool shutdown = !_overlay;
    // Cleared before the report is queued, so the game can start another ad as soon as it hears of
    // this one.
    _overlay = nullptr;
    if (engine::Director* d = engine::Director::peekInstance()) {
        d->getScheduler()->unschedule(TICK_TIMER, this);
    }
    if (shutdown) {
        return;
    }
    if (choice == HostOverlay::DISMISSED) {
        reportLater(_placement, STATE_NO_RESULT, 0);
    } else {
        // Closing with 3 seconds left sends flag 0, closing at zero sends 1, for either placement.
        reportLater(_placement, STATE_CLOSED, _secondsLeft == 0 ? 1 : 0);
    }
}
