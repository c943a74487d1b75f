/*
 * Walks the running game through splash, title screen, map, a stage and every registered popup,
 * saving a screenshot at each stop, and then writes an HTML page listing them. Each part returns
 * false on failure after storing a reason, and the chain in run stops there. Everything advances
 * by stepping the frame driver: frames counts game time for animations, while until limits waits
 * by the wall clock. The order matters, since each part starts from the scene the previous one
 * left.
 */
#include "Gallery.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <rapidjson/document.h>

#include "FrameDriver.h"
#include "app/GameManager.h"
#include "app/PopupRegistry.h"
#include "data/UserInfo.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "episode/EpisodeMain.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "text/LanguageManager.h"
#include "ui/BasePopup.h"

namespace {

// Long enough for the slowest entry and the counters that follow it to settle.
constexpr float SETTLE_SECONDS = 0.8f;
// Real seconds, unlike the settling time above, because a server answers in real time however fast
// frames run.
constexpr double SERVER_WAIT_SECONDS = 60.0;

// The manager's scene type alone is not enough: the director must also be running that very scene,
// which excludes the moments between the two changing.
bool sceneShown(SceneType type) {
    GameManager* gm = GameManager::getInstance();
    return gm->getCurrentSceneType() == type &&
           engine::Director::getInstance()->getRunningScene() == gm->getCurrentScene();
}

// Works character by character, so an inserted ampersand is not escaped again. Quotes are covered
// because the results also go into double-quoted attributes.
std::string escapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

Gallery::Gallery(FrameDriver& driver, std::string dir, std::string language, GiftGiver giveGift)
    : _driver(driver),
      _dir(std::move(dir)),
      _language(std::move(language)),
      _giveGift(std::move(giveGift)) {}

int Gallery::run() {
    std::error_code ec;
    std::filesystem::create_directories(_dir, ec);
    if (ec) {
        fail("cannot make " + _dir + ": " + ec.message());
        return 1;
    }
    // Short-circuiting keeps the order and ends at the first failure. The language is set before
    // the first shot, the stage is played before the popups are shown, and the index comes last,
    // when the list of shots is complete.
    const bool ok = chooseLanguage() && shot("scene_splash", "Splash") &&
                    until([] { return sceneShown(SCENE_LOGIN); }, 30.0, "the title screen") &&
                    frames(SETTLE_SECONDS) && shot("scene_login", "Title screen") && reachMap() &&
                    stage() && prepareGift() && popups() && writeIndex();
    return ok ? 0 : 1;
}

bool Gallery::chooseLanguage() {
    if (_language.empty()) {
        return true;
    }
    for (const LanguageManager::Language& l : LanguageManager::getLanguages()) {
        if (_language == l.code) {
            LanguageManager::getInstace()->changeLanguage(_language);
            return true;
        }
    }
    // The list of codes goes into the error, so a mistyped one can be corrected from the message
    // alone.
    std::string codes;
    for (const LanguageManager::Language& l : LanguageManager::getLanguages()) {
        codes += std::string(codes.empty() ? "" : ", ") + l.code;
    }
    return fail("no language \"" + _language + "\"; the codes are " + codes);
}

bool Gallery::reachMap() {
    GameManager* gm = GameManager::getInstance();
    gm->connect();
    // The map being on screen is not enough: queued requests must drain too, as their answers can
    // still change what it shows.
    if (!until([gm] { return sceneShown(SCENE_EPISODE) && !gm->hasQueuedRequests(); },
               SERVER_WAIT_SECONDS, "the map")) {
        return false;
    }
    // The first popup of the visit's chain, as it greets the player, then the map alone.
    if (!frames(2.f)) {
        return false;
    }
    // The greeting is optional: with no popup open, this shot is skipped and the run goes on.
    if (!gm->getPopupTags().empty() && !shot("scene_episode_greeting", "Map, first visit")) {
        return false;
    }
    gm->removeAllPopup();
    // A new player's guide would cover every popup shown over the map.
    gm->removeTutorial();
    return frames(SETTLE_SECONDS) && shot("scene_episode", "Map");
}

bool Gallery::popups() {
    GameManager* gm = GameManager::getInstance();
    for (const PopupEntry& entry : PopupRegistry::all()) {
        BasePopup* popup = PopupRegistry::show(entry);
        if (!popup) {
            return fail("cannot open " + entry.name);
        }
        // Keeps a reference through the waits and the close below, so the raw pointer stays usable
        // even if the game removes the popup meanwhile.
        engine::RefPtr<BasePopup> held(popup);
        // First the popup finishes opening, then its requests are answered, then animations
        // settle. Settling earlier could capture a screen that an answer is about to change.
        if (!until([popup] { return popup->isReady(); }, 10.0, entry.name + " opening") ||
            !until([gm] { return !gm->hasQueuedRequests(); }, SERVER_WAIT_SECONDS,
                   entry.name + "'s answers") ||
            !frames(SETTLE_SECONDS) || !shot("popup_" + entry.name, entry.name)) {
            return false;
        }
        PopupRegistry::close(entry, popup);
        // What the popup opened in turn goes too.
        if (!frames(0.5f)) {
            return false;
        }
        // Leftover popups or a progress display would otherwise appear in the next entry's shot.
        gm->removeAllPopup();
        gm->hideProgress();
        // The popups are photographed over the map, so one that switched scenes ends the run with
        // its name in the error.
        if (!sceneShown(SCENE_EPISODE)) {
            return fail(entry.name + " left the map");
        }
    }
    return true;
}

bool Gallery::prepareGift() {
    // With no giver this step is skipped, and the check at the end then depends on gifts the
    // server already holds.
    if (_giveGift && !_giveGift()) {
        return fail("cannot give the player a gift to show");
    }
    // Only the gift list is read again: the rest of the profile stands as the map left it.
    NetworkHandler::getInstance()->sendRequest(
        ServerCommand::getUserInfoAll([](bool ok, rapidjson::Document& answer) {
            // A failed answer leaves the list as it was, so the outcome is judged below by whether
            // the list holds anything.
            if (ok) {
                UserInfo::setAdminGiftList(answer);
            }
        }));
    GameManager* gm = GameManager::getInstance();
    if (!until([gm] { return !gm->hasQueuedRequests(); }, SERVER_WAIT_SECONDS, "the gift list")) {
        return false;
    }
    return !EpisodeMain::m_AdminGiftList.empty() ||
           fail("the server holds no operator's gift for the player");
}

// The first stage, left for the map again: its match spent lives, as a player's popups find
// them.
bool Gallery::stage() {
    GameManager* gm = GameManager::getInstance();
    gm->stageLoading(1, false);
    // The shutter opens on the first pair.
    if (!until([] { return sceneShown(SCENE_STAGE); }, SERVER_WAIT_SECONDS, "the stage") ||
        !frames(3.f) || !shot("scene_stage", "Stage")) {
        return false;
    }
    gm->episodeLoading(1);
    // Coming back starts the map's requests and popups again, so the same wait and clearing as on
    // the first visit are needed before popups are shown.
    if (!until([gm] { return sceneShown(SCENE_EPISODE) && !gm->hasQueuedRequests(); },
               SERVER_WAIT_SECONDS, "the map again") ||
        !frames(2.f)) {
        return false;
    }
    gm->removeAllPopup();
    gm->removeTutorial();
    return frames(SETTLE_SECONDS);
}

bool Gallery::frames(float seconds) {
    float passed = 0.f;
    // Sums the director's delta, so 0.8 seconds at a sixtieth per frame takes about 48 frames at
    // any running speed. The small tolerance keeps float rounding from adding one more. The delta
    // must be above zero for the loop to end.
    while (passed + 1e-6f < seconds) {
        if (!_driver.step()) {
            return fail("the game stopped");
        }
        passed += engine::Director::getInstance()->getDeltaTime();
    }
    return true;
}

bool Gallery::until(const std::function<bool()>& done, double wallSeconds,
                    const std::string& what) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(wallSeconds));
    // The condition is tested before the deadline: one that already holds costs no frame, and one
    // that comes true during the last step still succeeds.
    while (!done()) {
        if (Clock::now() >= deadline) {
            return fail("timed out waiting for " + what);
        }
        if (!_driver.step()) {
            return fail("the game stopped waiting for " + what);
        }
    }
    return true;
}

bool Gallery::shot(const std::string& name, const std::string& caption) {
    const std::string file = name + ".png";
    std::string why;
    if (!_driver.screenshot(_dir + "/" + file, why)) {
        return fail(why);
    }
    // Recorded only after the screenshot succeeded, so the index lists no missing images. The name
    // is kept without the folder, which makes the page's links relative and lets the folder be
    // moved whole.
    _shots.push_back({file, caption});
    return true;
}

bool Gallery::writeIndex() {
    std::ofstream out(_dir + "/" + INDEX_FILE, std::ios::binary | std::ios::trunc);
    out << "<!DOCTYPE html>\n<html lang=\"" << escapeHtml(_language.empty() ? "en" : _language)
        << "\">\n<head>\n<meta charset=\"utf-8\">\n<title>GlimmerGallery screens</title>\n"
        << "<style>\nbody{font-family:sans-serif;background:#222;color:#eee;margin:1em}\n"
        << ".grid{display:grid;grid-template-columns:repeat(auto-fill,minmax(360px,1fr));"
           "gap:1em}\nfigure{margin:0}\nimg{width:100%;border:1px solid #555}\n"
        << "figcaption{font-size:.9em;padding:.3em 0}\n</style>\n</head>\n<body>\n"
        << "<h1>GlimmerGallery screens (" << _shots.size() << ")</h1>\n<div class=\"grid\">\n";
    for (const Shot& s : _shots) {
        out << "<figure><a href=\"" << escapeHtml(s.file) << "\"><img src=\"" << escapeHtml(s.file)
            << "\" alt=\"" << escapeHtml(s.caption) << "\"></a><figcaption>"
            << escapeHtml(s.caption) << "</figcaption></figure>\n";
    }
    out << "</div>\n</body>\n</html>\n";
    // Closing flushes the buffer, so a write that fails only at that point is still seen by the
    // check below.
    out.close();
    return out.good() || fail("cannot write " + _dir + "/" + INDEX_FILE);
}

// Returning false lets callers store the reason and leave in one statement.
bool Gallery::fail(const std::string& why) {
    _error = why;
    return false;
}
