/*
 * Plays the part of the phone's game service and social network on a desktop, answering the game's
 * host calls by name. The two sign-ins are independent: the game service one lasts for the run,
 * while the social login is kept in a small file and restored at construction. Requests return at
 * once, and their outcome reaches the game later through the scheduler as a host report. The
 * registered handlers and the sign-in timer hold a pointer to this object, so it must outlive the
 * use of the channel.
 */
#include "DesktopAccounts.h"

#include <pwd.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "DataFolder.h"
#include "bridge/HostBridge.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "protocol/SignedIdentity.h"
#include "protocol/StoreKeyPair.h"

namespace {

constexpr char SIGN_IN_TIMER[] = "host.signin";

// The desktop user's display name: the account's full name, else the login name.
std::string desktopUserName() {
    if (const passwd* pw = ::getpwuid(::getuid())) {
        std::string gecos = pw->pw_gecos ? pw->pw_gecos : "";
        // The field may hold comma-separated details after the name: "Full Name,Room 1" gives
        // "Full Name". Without a comma the whole text is kept.
        gecos = gecos.substr(0, gecos.find(','));
        if (!gecos.empty()) {
            return gecos;
        }
        if (pw->pw_name && pw->pw_name[0]) {
            return pw->pw_name;
        }
    }
    const char* user = std::getenv("USER");
    return user && user[0] ? user : "Player";
}

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

}  // namespace

DesktopAccounts::DesktopAccounts(const HostContext& context)
    : _context(context), _userName(desktopUserName()) {
    // The store's key: the server that checks receipts checks logins the same way.
    if (auto pem = protocol::StoreKeyPair::readPemFile(_context.settings.storeKeyFile)) {
        _signer = protocol::ReceiptSigner::fromPem(*pem);
    }
    loadState();
}

DesktopAccounts::~DesktopAccounts() {
    cancelPending();
}

void DesktopAccounts::cancelPending() {
    // peekInstance is used so that a late destructor does not bring a Director into being. The
    // timer's callback uses this object, so it has to be removed before the object goes.
    if (engine::Director* d = engine::Director::peekInstance()) {
        d->getScheduler()->unscheduleAllForTarget(this);
    }
    _signInPending = false;
}

std::string DesktopAccounts::getPlayerId() const {
    // The id is built from the first 16 characters of the device id, or all of them if it is
    // shorter, so it stays the same from run to run on one device.
    return _signedIn ? "desktop-" + _context.deviceId.substr(0, 16) : std::string();
}

// The keys are the same in both states; when logged out their values are empty strings. The writer
// escapes the values, so a quote in the user's name cannot break the JSON.
std::string DesktopAccounts::profileJson(bool loggedIn) const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    auto field = [&](const char* key, const std::string& value) {
        w.Key(key);
        w.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    };
    const char* login = std::getenv("USER");
    std::string account = login && login[0] ? login : "player";
    const std::string userId = loggedIn ? "local-" + _context.deviceId.substr(0, 16) : "";
    std::string identity;
    // The token includes the current time in whole seconds, so it is made afresh for each profile
    // instead of being stored.
    if (loggedIn && _signer) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        identity =
            protocol::SignedIdentity{userId, _context.deviceId,
                                     std::chrono::duration_cast<std::chrono::seconds>(now).count()}
                .toToken(*_signer);
    }
    w.StartObject();
    field("email", loggedIn ? account + "@localhost" : "");
    field("userid", userId);
    field("picture", "");
    field("name", loggedIn ? _userName : "");
    field("identity", identity);
    w.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

void DesktopAccounts::signIn() {
    // Calls made while one is waiting are dropped, so they share its single report.
    if (_signInPending) {
        return;
    }
    _signInPending = true;
    float delay = _context.settings.signInDelay;
    // A repeat count of 0 makes the timer fire once, after the delay. Whether the services were
    // started is read when it fires, so a start during the delay still counts.
    scheduler()->schedule(
        [this](float) {
            _signInPending = false;
            // A client that was never started cannot sign in.
            _signedIn = _servicesStarted;
            onHostSignInReport(_signedIn ? 1 : 0);
        },
        this, 0.f, 0, delay, false, SIGN_IN_TIMER);
}

void DesktopAccounts::setLoggedIn(bool loggedIn) {
    _loggedIn = loggedIn;
    saveState();
    std::string json = profileJson(loggedIn);
    // The report goes through the scheduler instead of being made inside the game's own call. It
    // holds a copy of the JSON and no pointer to this object, so it needs no cancelling. Logging
    // out also reports 1; the empty userid is what tells it apart.
    scheduler()->runOnMainThread([json] { onHostLoginReport(1, json); });
}

// Signatures are in JNI notation: "()V" takes nothing and returns nothing, and "()Z" returns a
// boolean. Name and signature must both match what the game asks for, and the type put in each
// HostValue must fit the signature.
void DesktopAccounts::registerMethods(RegistryHostChannel& channel) {
    auto add = [&](const char* name, const char* sig, RegistryHostChannel::Handler h) {
        channel.add(HOST_CLASS, name, sig, std::move(h));
    };
    add("initGameCenter", "()V", [this](const auto&) {
        _servicesStarted = true;
        return HostValue{};
    });
    add("signin", "()V", [this](const auto&) {
        signIn();
        return HostValue{};
    });
    add("isSignedIn", "()Z", [this](const auto&) { return HostValue{_signedIn}; });
    add("getPlayerID", "()Ljava/lang/String;",
        [this](const auto&) { return HostValue{getPlayerId()}; });
    // A login kept from an earlier run is restored as the client starts, as a social
    // network's own client does: the game learns the profile it would otherwise lack.
    add("initFacebook", "()V", [this](const auto&) {
        if (_loggedIn) {
            std::string json = profileJson(true);
            scheduler()->runOnMainThread([json] { onHostLoginReport(1, json); });
        }
        return HostValue{};
    });
    add("facebookLogin", "()V", [this](const auto&) {
        setLoggedIn(true);
        return HostValue{};
    });
    add("facebookLogout", "()V", [this](const auto&) {
        setLoggedIn(false);
        return HostValue{};
    });
    add("facebookCheckLogin", "()Z", [this](const auto&) { return HostValue{_loggedIn}; });
}

void DesktopAccounts::saveState() const {
    std::string path = _context.dataDir + "/" + STATE_FILE;
    DataFolder::writeFileAtomically(
        path, std::string("{\"logged_in\":") + (_loggedIn ? "true" : "false") + "}\n");
}

// A file that is absent, over 4096 bytes or not a JSON object leaves the login flag as it was.
void DesktopAccounts::loadState() {
    if (_context.dataDir.empty()) {
        return;
    }
    bool ok = false;
    std::string text = DataFolder::readSmallFile(_context.dataDir + "/" + STATE_FILE, 4096, ok);
    if (!ok) {
        return;
    }
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (!doc.HasParseError() && doc.IsObject()) {
        auto it = doc.FindMember("logged_in");
        // The order of the tests matters: the member must exist before its value is looked at, and
        // GetBool may be called on a boolean only. A value of another type, such as 1 or "true",
        // counts as logged out.
        _loggedIn = it != doc.MemberEnd() && it->value.IsBool() && it->value.GetBool();
    }
}
