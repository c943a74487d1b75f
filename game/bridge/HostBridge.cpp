/*
 * Turns plain C++ calls into lookups of static host methods by name and type descriptor, and
 * carries the host's reports back to the game. Outgoing functions go through callHost, and textOf
 * or yesOf reduce the answer to a string or a bool with a neutral fallback. Incoming reports go
 * through the four onHost functions to callbacks that the matching init functions stored.
 */
#include "bridge/HostBridge.h"

#include <utility>
#include <vector>

AdsCallback m_CurrentCallback;
SignInCallback m_SignInCallback;
FacebookCallback m_FacebookCallback;
InappCallback m_InappCallback;

namespace {

// A function-local static is built on first use, so the slot is ready even if another file's
// static initialiser sets the channel.
std::shared_ptr<HostChannel>& channelSlot() {
    static std::shared_ptr<HostChannel> channel;
    return channel;
}

// Looks the method up and calls it; the empty value when the host lacks it.
HostValue callHost(const char* name, const char* signature, std::vector<HostValue> args = {}) {
    // The local copy keeps the channel alive for the whole call, even if setHostChannel replaces
    // it meanwhile.
    std::shared_ptr<HostChannel> channel = channelSlot();
    if (!channel) {
        return {};
    }
    // Looked up afresh on each call, with nothing cached, so a new channel takes effect from the
    // next call.
    std::unique_ptr<HostMethod> method = channel->findStaticMethod(HOST_CLASS, name, signature);
    if (!method) {
        return {};
    }
    return method->call(args);
}

// An answer of another type, including the empty value from a failed lookup, becomes "", so
// callers cannot tell a missing host method from an empty text.
std::string textOf(const HostValue& v) {
    const auto* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

// Only a bool that is true counts; no answer and a wrongly typed answer both read as false.
bool yesOf(const HostValue& v) {
    const auto* b = std::get_if<bool>(&v);
    return b && *b;
}

constexpr char NO_ARGS_TEXT[] = "()Ljava/lang/String;";
constexpr char NO_ARGS_YES[] = "()Z";
constexpr char NO_ARGS_VOID[] = "()V";
constexpr char TEXT_ARG_VOID[] = "(Ljava/lang/String;)V";
constexpr char INT_ARG_VOID[] = "(I)V";
constexpr char TWO_TEXTS_TEXT[] = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";

}  // namespace

// Passing null detaches the host, and every later call gives its neutral result.
void setHostChannel(std::shared_ptr<HostChannel> channel) {
    channelSlot() = std::move(channel);
}

std::shared_ptr<HostChannel> getHostChannel() {
    return channelSlot();
}

bool checkInternetConnected() {
    return yesOf(callHost("checkInternetConnected", NO_ARGS_YES));
}
std::string getAppVersion() {
    return textOf(callHost("getAppVersion", NO_ARGS_TEXT));
}
std::string getUniqueIdentifier() {
    return textOf(callHost("getUniqueIdentifier", NO_ARGS_TEXT));
}
std::string getUserAgent() {
    return textOf(callHost("getUserAgent", NO_ARGS_TEXT));
}
std::string getCountry() {
    return textOf(callHost("getCountry", NO_ARGS_TEXT));
}
std::string getLocalLanguage() {
    // The quoted name is what the host is asked for and need not match the C++ function, so
    // renaming one side must leave the string alone.
    return textOf(callHost("getLanguage", NO_ARGS_TEXT));
}
std::string getStore() {
    return textOf(callHost("getStore", NO_ARGS_TEXT));
}

std::string encryptstr(const std::string& key, const std::string& text) {
    // Key first, then text: both are strings, so the descriptor would not catch a swap.
    return textOf(callHost("encode", TWO_TEXTS_TEXT, {key, text}));
}
std::string decryptstr(const std::string& key, const std::string& text) {
    return textOf(callHost("decode", TWO_TEXTS_TEXT, {key, text}));
}

void requestReview() {
    callHost("requestReview", NO_ARGS_VOID);
}
void openReviewPage() {
    callHost("openReviewPage", NO_ARGS_VOID);
}
void sendSupportMail(const std::string& text) {
    callHost("sendSupportMail", TEXT_ARG_VOID, {text});
}
void openURL(const std::string& url) {
    callHost("openURL", TEXT_ARG_VOID, {url});
}
void sharedInvite(const std::string& text) {
    callHost("sharedInvite", TEXT_ARG_VOID, {text});
}
void sharedImageAndURL(const std::string& text, const std::string& imageUrl) {
    callHost("sharedImageAndURL", "(Ljava/lang/String;Ljava/lang/String;)V", {text, imageUrl});
}
void facebookShareDialog(const std::string& url) {
    callHost("facebookShareDialog", TEXT_ARG_VOID, {url});
}
void playVibration(int kind) {
    callHost("playVibration", INT_ARG_VOID, {kind});
}

void FIRAppEvent(int n) {
    callHost("FIRAppEvent", INT_ARG_VOID, {n});
}
void fbEventPlayCount() {
    callHost("fbEventPlayCount", NO_ARGS_VOID);
}
void fbEventStage(int stage) {
    callHost("fbEventStage", INT_ARG_VOID, {stage});
}
void fbEventBuyHint(int n) {
    callHost("fbEventBuyHint", INT_ARG_VOID, {n});
}
void fbEventBuyLife(int n) {
    callHost("fbEventBuyLife", INT_ARG_VOID, {n});
}
void setCrashlyics(const std::string& userId, int stage) {
    // The list order has to follow the descriptor: text first, then int.
    callHost("setCrashlyics", "(Ljava/lang/String;I)V", {userId, stage});
}

void initAds(AdsCallback callback) {
    // Stored before the host is called, so a report arriving during initialisation already finds
    // its callback. The other init functions keep the same order.
    m_CurrentCallback = std::move(callback);
    callHost("initAds", NO_ARGS_VOID);
}
bool isAvailableAds(const std::string& placement) {
    return yesOf(callHost("isReadyAds", "(Ljava/lang/String;)Z", {placement}));
}
void cacheVideoAds(const std::string& placement) {
    callHost("cacheAds", TEXT_ARG_VOID, {placement});
}
void playVideoAds(const std::string& placement) {
    // Nothing comes back from this call; what the host reports about ads arrives through
    // onHostAdsReport.
    callHost("playAds", TEXT_ARG_VOID, {placement});
}

void initGameCenter(SignInCallback callback) {
    m_SignInCallback = std::move(callback);
    callHost("initGameCenter", NO_ARGS_VOID);
}
void gpsSignin() {
    callHost("signin", NO_ARGS_VOID);
}
bool gpsIsSignedIn() {
    return yesOf(callHost("isSignedIn", NO_ARGS_YES));
}
std::string getUserPlayerID() {
    return textOf(callHost("getPlayerID", NO_ARGS_TEXT));
}

void initLogin(FacebookCallback callback) {
    m_FacebookCallback = std::move(callback);
    callHost("initFacebook", NO_ARGS_VOID);
}
void loginCall(int /*type*/) {
    // The host offers one social login; the type stays on this side.
    callHost("facebookLogin", NO_ARGS_VOID);
}
void logoutCall() {
    callHost("facebookLogout", NO_ARGS_VOID);
}
int getLoginTypeCall() {
    // 1 when the host says the user is logged in, otherwise 0, which also covers a host without
    // the method.
    return yesOf(callHost("facebookCheckLogin", NO_ARGS_YES)) ? 1 : 0;
}

void initInapp(InappCallback callback) {
    m_InappCallback = std::move(callback);
    callHost("initInapp", NO_ARGS_VOID);
}
void buyInapp(const std::string& productId) {
    callHost("buyInapp", TEXT_ARG_VOID, {productId});
}

bool isAppleLogin() {
    return false;
}
bool isDisplayRequestReview() {
    return true;
}

void onHostAdsReport(const std::string& placement, int state, int flag1, int flag2) {
    // Calling an empty std::function throws, so each report checks its slot first.
    if (m_CurrentCallback) {
        m_CurrentCallback(placement, state, flag1 == 1, flag2 == 1);
    }
}
void onHostSignInReport(int signedIn) {
    if (m_SignInCallback) {
        m_SignInCallback(signedIn == 1);
    }
}
void onHostPurchaseReport(int code, const std::string& json) {
    if (m_InappCallback) {
        // Code and JSON pass through unchanged; making sense of them is left to the callback.
        m_InappCallback(code, json);
    }
}
void onHostLoginReport(int ok, const std::string& json) {
    if (m_FacebookCallback) {
        m_FacebookCallback(ok == 1, json);
    }
}
