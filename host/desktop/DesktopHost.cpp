/*
 * Answers the game's host calls on the desktop by registering a handler for each method name and
 * signature on one shared channel. install() fills the channel from the device, sharing and
 * analytics groups and from the accounts, store and ads services, then hands it to the game;
 * uninstall() takes it back and cancels what the services still have pending. Device calls return
 * values from the context or the environment, while sharing, review and analytics calls are
 * written to the event log. The handlers capture this, so the host must outlive the game's use of
 * the channel.
 */
#include "DesktopHost.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "DeviceIdentity.h"
#include "UrlOpener.h"
#include "bridge/HostBridge.h"
#include "protocol/Cipher.h"
#include "text/StringUtil.h"

namespace {

constexpr char SUPPORT_ADDRESS[] = "support@glimmergallery.example";

// A missing argument or one that is not a string reads as empty text instead of throwing. The
// fallback is static because the function returns a reference.
const std::string& textArg(const std::vector<HostValue>& args, std::size_t i) {
    static const std::string none;
    const auto* s = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return s ? *s : none;
}

bool isLoopbackUrl(const std::string& url) {
    for (const char* host : {"://127.", "://localhost", "://[::1]"}) {
        if (url.find(host) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The services are given the member _context, not the parameter, which has been moved from by
// then. The accounts and ads services keep a reference to it, so _context must stay declared
// before them in the class.
DesktopHost::DesktopHost(HostContext context)
    : _context(std::move(context)),
      _channel(std::make_shared<RegistryHostChannel>()),
      _accounts(_context),
      _store(_context),
      _ads(_context) {}

DesktopHost::~DesktopHost() {
    uninstall();
}

void DesktopHost::add(const char* name, const char* signature,
                      RegistryHostChannel::Handler handler) {
    _channel->add(HOST_CLASS, name, signature, std::move(handler));
}

void DesktopHost::log(const char* kind, const char* method,
                      const std::vector<HostValue>& args) const {
    _context.events.append(kind, method, args);
}

// A headless run opens no browser or mail program; callers log first, so the request can still be
// seen in the event log.
void DesktopHost::openExternally(const std::string& url) const {
    if (!_context.headless) {
        UrlOpener::open(url);
    }
}

void DesktopHost::install() {
    registerDevice();
    registerSharing();
    registerAnalytics();
    _accounts.registerMethods(*_channel);
    _store.registerMethods(*_channel);
    _ads.registerMethods(*_channel);
    // Handed over last, so the game cannot reach a channel that has only some of its methods.
    setHostChannel(_channel);
}

void DesktopHost::uninstall() {
    // Only this host's own channel is removed, so a different one installed since then stays. The
    // check also lets the destructor call uninstall() again after an explicit call.
    if (getHostChannel() == _channel) {
        setHostChannel(nullptr);
    }
    _accounts.cancelPending();
    _store.cancelPending();
    _ads.cancelPending();
}

bool DesktopHost::isInternetConnected() const {
    // An empty URL counts as local here. With both URLs on loopback the answer is true even with
    // no network, but a loopback server with remote content still needs a live interface.
    if ((_context.settings.serverUrl.empty() || isLoopbackUrl(_context.settings.serverUrl)) &&
        (_context.settings.contentUrl.empty() || isLoopbackUrl(_context.settings.contentUrl))) {
        return true;
    }
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return false;
    }
    bool up = false;
    // Stops at the first interface that is both enabled and running, since one is enough. The
    // address is tested because getifaddrs may list entries without one.
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        unsigned flags = a->ifa_flags;
        up = a->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    ::freeifaddrs(list);
    return up;
}

void DesktopHost::registerDevice() {
    add("checkInternetConnected", "()Z", [this](const auto&) { return isInternetConnected(); });
    add("getAppVersion", "()Ljava/lang/String;",
        [this](const auto&) { return HostValue{_context.appVersion}; });
    add("getUniqueIdentifier", "()Ljava/lang/String;",
        [this](const auto&) { return HostValue{_context.deviceId}; });
    add("getUserAgent", "()Ljava/lang/String;",
        [this](const auto&) { return HostValue{DeviceIdentity::userAgent(_context.appVersion)}; });
    // Country and language are read from the environment at each call rather than kept from
    // start-up.
    add("getCountry", "()Ljava/lang/String;",
        [](const auto&) { return HostValue{DeviceIdentity::localeFromEnvironment().country}; });
    add("getLanguage", "()Ljava/lang/String;",
        [](const auto&) { return HostValue{DeviceIdentity::localeFromEnvironment().language}; });
    // The desktop is the default store.
    add("getStore", "()Ljava/lang/String;", [](const auto&) { return HostValue{std::string()}; });
    const char* cipherSig = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
    add("encode", cipherSig, [](const auto& args) {
        return HostValue{protocol::Cipher::encode(textArg(args, 0), textArg(args, 1))};
    });
    add("decode", cipherSig, [](const auto& args) {
        return HostValue{protocol::Cipher::decode(textArg(args, 0), textArg(args, 1))};
    });
    // No vibration motor on a desktop.
    add("playVibration", "(I)V", [](const auto&) { return HostValue{}; });
}

void DesktopHost::registerSharing() {
    add("requestReview", "()V", [this](const auto& args) {
        log("review", "requestReview", args);
        return HostValue{};
    });
    add("openReviewPage", "()V", [this](const auto& args) {
        log("review", "openReviewPage", args);
        return HostValue{};
    });
    add("sendSupportMail", "(Ljava/lang/String;)V", [this](const auto& args) {
        log("mail", "sendSupportMail", args);
        // The text is encoded because a raw & would end the body field: "a&b" would arrive as "a".
        openExternally(std::string("mailto:") + SUPPORT_ADDRESS +
                       "?body=" + StringUtil::url_encode(textArg(args, 0)));
        return HostValue{};
    });
    add("openURL", "(Ljava/lang/String;)V", [this](const auto& args) {
        log("browser", "openURL", args);
        openExternally(textArg(args, 0));
        return HostValue{};
    });
    for (const char* name : {"sharedInvite", "facebookShareDialog"}) {
        // name is captured by value because the loop variable is gone when the handler runs; the
        // pointer stays valid since it refers to a string literal.
        add(name, "(Ljava/lang/String;)V", [this, name](const auto& args) {
            log("share", name, args);
            return HostValue{};
        });
    }
    add("sharedImageAndURL", "(Ljava/lang/String;Ljava/lang/String;)V", [this](const auto& args) {
        log("share", "sharedImageAndURL", args);
        return HostValue{};
    });
}

void DesktopHost::registerAnalytics() {
    for (const char* name : {"FIRAppEvent", "fbEventStage", "fbEventBuyHint", "fbEventBuyLife"}) {
        add(name, "(I)V", [this, name](const auto& args) {
            log("analytics", name, args);
            return HostValue{};
        });
    }
    add("fbEventPlayCount", "()V", [this](const auto& args) {
        log("analytics", "fbEventPlayCount", args);
        return HostValue{};
    });
    add("setCrashlyics", "(Ljava/lang/String;I)V", [this](const auto& args) {
        log("crash_keys", "setCrashlyics", args);
        return HostValue{};
    });
}
