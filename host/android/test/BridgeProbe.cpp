// Natives of the Java test host's probe class: they make the game's calls into the host and
// record what the game's report slots receive, so the Java side can check both directions.

#include <jni.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bridge/EncryptUtil.h"
#include "bridge/HostBridge.h"
#include "bridge/Utf16.h"
#include "protocol/Cipher.h"

namespace {

// Guards s_records, since reports may arrive in a different thread from the one that collects
// them.
std::mutex s_mutex;
std::vector<std::string> s_records;

void record(std::string line) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_records.push_back(std::move(line));
}

// A null reference becomes an empty string, so the Java side may leave out arguments a function
// doesn't use.
std::string toNative(JNIEnv* env, jstring s) {
    if (!s) {
        return {};
    }
    const jchar* chars = env->GetStringChars(s, nullptr);
    std::string out = Utf16::toUtf8(reinterpret_cast<const char16_t*>(chars),
                                    static_cast<std::size_t>(env->GetStringLength(s)));
    env->ReleaseStringChars(s, chars);
    return out;
}

// Returns a new local reference, which the VM takes over when the native method returns it to
// Java.
jstring toJava(JNIEnv* env, const std::string& s) {
    std::u16string wide = Utf16::fromUtf8(s);
    return env->NewString(reinterpret_cast<const jchar*>(wide.data()),
                          static_cast<jsize>(wide.size()));
}

// Spells a flag the way the records show it, so the Java side can compare plain text.
const char* yes(bool b) {
    return b ? "true" : "false";
}

}  // namespace

extern "C" {

// Runs the bridge function named by the argument and returns its text. An unlisted name gives
// "<unknown>", so a misspelt name can be told apart from a function that answered with an empty
// string.
JNIEXPORT jstring JNICALL Java_com_marrowlake_rivalsquare_twinpicturehunting_BridgeProbe_callText(
    JNIEnv* env, jclass, jstring function) {
    // Built on the first call and reused after that. Only functions without parameters that return
    // a string fit this table.
    static const std::map<std::string, std::string (*)()> calls = {
        {"getAppVersion", getAppVersion},       {"getUniqueIdentifier", getUniqueIdentifier},
        {"getUserAgent", getUserAgent},         {"getCountry", getCountry},
        {"getLocalLanguage", getLocalLanguage}, {"getStore", getStore},
        {"getUserPlayerID", getUserPlayerID},
    };
    auto it = calls.find(toNative(env, function));
    return toJava(env, it == calls.end() ? "<unknown>" : it->second());
}

// An unlisted name gives false, the same as a negative answer, so a test expecting false should
// make sure of the spelling. The second argument is read only for isAvailableAds.
JNIEXPORT jboolean JNICALL Java_com_marrowlake_rivalsquare_twinpicturehunting_BridgeProbe_callYes(
    JNIEnv* env, jclass, jstring function, jstring arg) {
    std::string name = toNative(env, function);
    bool r = false;
    if (name == "checkInternetConnected") {
        r = checkInternetConnected();
    } else if (name == "gpsIsSignedIn") {
        r = gpsIsSignedIn();
    } else if (name == "isAvailableAds") {
        r = isAvailableAds(toNative(env, arg));
    }
    return r ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL
Java_com_marrowlake_rivalsquare_twinpicturehunting_BridgeProbe_getLoginType(JNIEnv*, jclass) {
    return getLoginTypeCall();
}

// One entry serves commands of different shapes: each branch takes the arguments it needs and
// ignores the others. Only sharedImageAndURL uses the second text, and n carries the number for
// setCrashlyics, fbEventStage and loginCall. An unlisted name does nothing, and no result is
// reported.
JNIEXPORT void JNICALL Java_com_marrowlake_rivalsquare_twinpicturehunting_BridgeProbe_callCommand(
    JNIEnv* env, jclass, jstring function, jstring arg, jstring arg2, jint n) {
    std::string name = toNative(env, function);
    std::string a = toNative(env, arg);
    std::string b = toNative(env, arg2);
    if (name == "openURL") {
        openURL(a);
    } else if (name == "sharedImageAndURL") {
        sharedImageAndURL(a, b);
    } else if (name == "setCrashlyics") {
        setCrashlyics(a, n);
    } else if (name == "fbEventStage") {
        fbEventStage(n);
    } else if (name == "fbEventPlayCount") {
        fbEventPlayCount();
    } else if (name == "buyInapp") {
        buyInapp(a);
    } else if (name == "loginCall") {
        loginCall(n);
    } else if (name == "playVideoAds") {
        playVideoAds(a);
    }
}

JNIEXPORT jstring JNICALL Java_com_marrowlake_rivalsquare_twinpicturehunting_BridgeProbe_encrypt(
    JNIEnv* env, jclass, jstring key, jstring text) {
    // EncryptUtil holds its key between calls, so the key is set each time before the text is
    // processed; otherwise the one from an earlier probe call would apply.
    EncryptUtil::setKey(toNative(env, key));
    return toJava(env, EncryptUtil::encrypt(toNative(env, text)));
}

JNIEXPORT jstring JNICALL Java_com_marrowlake_rivalsquare_twinpicturehunting_BridgeProbe_decrypt(
    JNIEnv* env, jclass, jstring key, jstring text) {
    // Set again here rather than relying on an earlier encrypt, so the two directions can be
    // tested separately and with different keys.
    EncryptUtil::setKey(toNative(env, key));
    return toJava(env, EncryptUtil::decrypt(toNative(env, text)));
}

// The same cipher as the game server's, to check the Java host agrees with it.
JNIEXPORT jstring JNICALL
Java_com_marrowlake_rivalsquare_twinpicturehunting_BridgeProbe_protocolDecode(JNIEnv* env, jclass,
                                                                              jstring key,
                                                                              jstring text) {
    // Here the key travels with the call, so nothing set through EncryptUtil::setKey is involved.
    return toJava(env, protocol::Cipher::decode(toNative(env, key), toNative(env, text)));
}

JNIEXPORT jstring JNICALL
Java_com_marrowlake_rivalsquare_twinpicturehunting_BridgeProbe_protocolEncode(JNIEnv* env, jclass,
                                                                              jstring key,
                                                                              jstring text) {
    return toJava(env, protocol::Cipher::encode(toNative(env, key), toNative(env, text)));
}

// Has to run before the reports that a test wants to see. Each handler turns its report into one
// line, starting with the kind and separating the fields with bars: placement "x" with state 2 and
// flags true and false becomes "ads|x|2|true|false".
JNIEXPORT void JNICALL
Java_com_marrowlake_rivalsquare_twinpicturehunting_BridgeProbe_installRecorders(JNIEnv*, jclass) {
    initAds([](const std::string& placement, int state, bool f1, bool f2) {
        record("ads|" + placement + "|" + std::to_string(state) + "|" + yes(f1) + "|" + yes(f2));
    });
    // The first piece is made a std::string because two C strings can't be joined with a plus
    // sign.
    initGameCenter([](bool signedIn) { record(std::string("signin|") + yes(signedIn)); });
    initLogin([](bool ok, const std::string& json) {
        record(std::string("login|") + yes(ok) + "|" + json);
    });
    initInapp([](int code, const std::string& json) {
        record("purchase|" + std::to_string(code) + "|" + json);
    });
}

// Hands over the records in order of arrival, each ending in a newline, and empties the list. With
// nothing recorded the result is an empty string.
JNIEXPORT jstring JNICALL
Java_com_marrowlake_rivalsquare_twinpicturehunting_BridgeProbe_takeRecords(JNIEnv* env, jclass) {
    std::string all;
    {
        // Reading and clearing share one lock, so a report arriving in between can't be cleared
        // unread. The lock ends before the Java string is made, which keeps reporting threads from
        // waiting on that.
        std::lock_guard<std::mutex> lock(s_mutex);
        for (const auto& line : s_records) {
            all += line + "\n";
        }
        s_records.clear();
    }
    return toJava(env, all);
}

}  // extern "C"
