// The library's entry points for the phone host: the load hook that wires the bridge and
// creates the application object, and the host's four report callbacks.

#include <jni.h>

#include <memory>

#include "JniHostChannel.h"
#include "app/GameApplication.h"
#include "app/GameConfig.h"
#include "bridge/HostBridge.h"
#include "bridge/Utf16.h"

#ifdef __ANDROID__
#include <android/log.h>
#else
#include <syslog.h>
#endif

namespace {

// Created by JNI_OnLoad and owned here, so the application object outlives the load hook.
std::unique_ptr<GameApplication> s_application;

void logDebugLine(const char* text) {
#ifdef __ANDROID__
    // The text is passed as an argument, not as the format, so a percent sign in it is printed as
    // it stands.
    __android_log_print(ANDROID_LOG_DEBUG, "GlimmerGallery", "%s", text);
#else
    openlog("GlimmerGallery", LOG_PID, LOG_USER);
    syslog(LOG_DEBUG, "%s", text);
    closelog();
#endif
}

// Gives an empty string for a null reference, so the callbacks can pass on whatever Java sends.
// When the characters can't be obtained, the pending Java exception is cleared and the result is
// empty as well.
std::string nativeString(JNIEnv* env, jstring s) {
    if (!s) {
        return {};
    }
    jsize length = env->GetStringLength(s);
    const jchar* chars = env->GetStringChars(s, nullptr);
    if (!chars) {
        env->ExceptionClear();
        return {};
    }
    // The length is passed along because the characters from GetStringChars need not end in a
    // zero.
    std::string out =
        Utf16::toUtf8(reinterpret_cast<const char16_t*>(chars), static_cast<std::size_t>(length));
    env->ReleaseStringChars(s, chars);
    return out;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    // The loading thread already belongs to the VM, so no attaching is needed. Returning JNI_ERR
    // makes the VM refuse the library.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        return JNI_ERR;
    }
    // The channel is installed before the application object is built, so the bridge is already
    // wired when that constructor runs.
    setHostChannel(std::make_shared<JniHostChannel>(vm, env, HOST_CLASS));
    logDebugLine("native library loaded");
    // These settings also have to precede the constructor below, or it would run without them.
    GameConfig::m_CipherKey = GG_DEFAULT_CIPHER_KEY;
    GameConfig::m_FanPageUrl = GG_FAN_PAGE_URL;
    s_application = std::make_unique<GameApplication>();
    return JNI_VERSION_1_6;
}

// The VM finds this function by its name, which spells out the Java package, class and method;
// renaming either side alone breaks the link. The report is handed on in whichever thread Java
// calls from.
JNIEXPORT void JNICALL Java_com_marrowlake_rivalsquare_twinpicturehunting_AppActivity_onAdsCallback(
    JNIEnv* env, jclass, jstring placement, jint state, jboolean flag1, jboolean flag2) {
    onHostAdsReport(nativeString(env, placement), static_cast<int>(state), flag1, flag2);
}

JNIEXPORT void JNICALL
Java_com_marrowlake_rivalsquare_twinpicturehunting_AppActivity_onSignCallback(JNIEnv*, jclass,
                                                                              jboolean signedIn) {
    onHostSignInReport(signedIn);
}

JNIEXPORT void JNICALL
Java_com_marrowlake_rivalsquare_twinpicturehunting_AppActivity_onPurchaseCallback(JNIEnv* env,
                                                                                  jclass, jint code,
                                                                                  jstring json) {
    // The code and the text are passed on uninterpreted; a null text arrives as an empty string.
    onHostPurchaseReport(static_cast<int>(code), nativeString(env, json));
}

JNIEXPORT void JNICALL
Java_com_marrowlake_rivalsquare_twinpicturehunting_AppActivity_onFacebookCallback(JNIEnv* env,
                                                                                  jclass,
                                                                                  jboolean ok,
                                                                                  jstring json) {
    onHostLoginReport(ok, nativeString(env, json));
}

}  // extern "C"
