/*
 * Registers test implementations of the game's host methods on a registry channel and installs
 * that channel for the bridge. Store, device, login and connection queries answer from the
 * object's public fields at the moment of the call, so a test can change them midway. Analytics,
 * crash-report and sharing calls go into one shared log in the order they arrive. The handlers
 * hold a pointer to the object, so it must outlive the channel's use.
 */
#include "game/net/TestHost.h"

#include <gtest/gtest.h>

#include "bridge/HostBridge.h"
#include "bridge/RegistryHostChannel.h"
#include "protocol/Cipher.h"

namespace nettest {

namespace {

std::string textArg(const std::vector<HostValue>& args, std::size_t i) {
    // A missing argument or one of another type reads as an empty string, so a short list is not
    // indexed out of range.
    const auto* s = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return s ? *s : std::string();
}

// Turns an argument into log text by its type: 7 gives "7" and true gives "true". A type not
// tested below gives an empty string.
std::string argText(const HostValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) {
        return *s;
    }
    if (const auto* n = std::get_if<int>(&v)) {
        return std::to_string(*n);
    }
    if (const auto* b = std::get_if<bool>(&v)) {
        return *b ? "true" : "false";
    }
    return {};
}

}  // namespace

TestHost::TestHost() : _channel(std::make_shared<RegistryHostChannel>()) {
    const char* text = "()Ljava/lang/String;";
    const char* cipher = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
    add("encode", cipher, [this](const auto& a) {
        // A request enciphered again for a resend counts again.
        ++encodes;
        return HostValue{protocol::Cipher::encode(textArg(a, 0), textArg(a, 1))};
    });
    add("decode", cipher, [](const auto& a) {
        return HostValue{protocol::Cipher::decode(textArg(a, 0), textArg(a, 1))};
    });
    add("getStore", text, [this](const auto&) { return HostValue{store}; });
    add("getUniqueIdentifier", text, [this](const auto&) { return HostValue{deviceId}; });
    add("getAppVersion", text, [](const auto&) { return HostValue{std::string(kAppVersion)}; });
    add("getLanguage", text, [](const auto&) { return HostValue{std::string("de")}; });
    add("getCountry", text, [](const auto&) { return HostValue{std::string("AT")}; });
    add("getUserAgent", text,
        [](const auto&) { return HostValue{std::string("GlimmerGallery/1.4.2 (test)")}; });
    add("isSignedIn", "()Z", [this](const auto&) { return HostValue{signedIn}; });
    add("checkInternetConnected", "()Z", [this](const auto&) { return HostValue{online}; });
    add("getPlayerID", text, [this](const auto&) { return HostValue{playerId}; });
    add("setCrashlyics", "(Ljava/lang/String;I)V", [this](const auto& a) {
        calls.push_back("setCrashlyics:" + argText(a.at(0)) + "," + argText(a.at(1)));
        return HostValue{};
    });
    add("fbEventStage", "(I)V", [this](const auto& a) {
        calls.push_back("fbEventStage:" + argText(a.at(0)));
        return HostValue{};
    });
    add("fbEventPlayCount", "()V", [this](const auto&) {
        calls.push_back("fbEventPlayCount:");
        return HostValue{};
    });
    add("FIRAppEvent", "(I)V", [this](const auto& a) {
        calls.push_back("FIRAppEvent:" + argText(a.at(0)));
        return HostValue{};
    });
    add("facebookCheckLogin", "()Z", [this](const auto&) { return HostValue{facebookLoggedIn}; });
    for (const char* name : {"sharedInvite", "facebookShareDialog"}) {
        // The name is captured by value because the handler runs after the loop has ended; the
        // pointer stays valid since it refers to a string literal.
        add(name, "(Ljava/lang/String;)V", [this, name](const auto& a) {
            calls.push_back(std::string(name) + ":" + argText(a.at(0)));
            return HostValue{};
        });
    }
    add("sharedImageAndURL", "(Ljava/lang/String;Ljava/lang/String;)V", [this](const auto& a) {
        calls.push_back("sharedImageAndURL:" + argText(a.at(0)) + "," + argText(a.at(1)));
        return HostValue{};
    });
    setHostChannel(_channel);
}

TestHost::~TestHost() {
    // Detached before the fields the handlers read are destroyed.
    setHostChannel(nullptr);
}

void TestHost::add(const char* name, const char* signature,
                   std::function<HostValue(const std::vector<HostValue>&)> fn) {
    // A refused registration fails the test under the method's name.
    if (!_channel->add(HOST_CLASS, name, signature, std::move(fn))) {
        ADD_FAILURE() << "the bridge refuses the descriptor of " << name;
    }
}

}  // namespace nettest
