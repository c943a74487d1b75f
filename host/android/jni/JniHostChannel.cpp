/*
 * Lets the game call static Java methods by class, name and signature. findStaticMethod resolves
 * these once into a JniMethod, whose call then converts the arguments, invokes Java and converts
 * the result back. Each step asks the channel for the current thread's environment, since a JNIEnv
 * is valid only in its own thread. Java exceptions are cleared before control returns to the game.
 * A JniMethod refers back to its channel, so the channel must outlive it.
 */
#include "JniHostChannel.h"

#include <vector>

#include "bridge/HostSignature.h"
#include "bridge/Utf16.h"

namespace {

// The length counts UTF-16 units, not characters: a character outside the basic plane takes two.
// NewString returns null with an exception pending when memory runs out, and the caller has to
// clear that.
jstring newHostString(JNIEnv* env, const std::string& text) {
    std::u16string wide = Utf16::fromUtf8(text);
    return env->NewString(reinterpret_cast<const jchar*>(wide.data()),
                          static_cast<jsize>(wide.size()));
}

std::string nativeString(JNIEnv* env, jstring s) {
    if (!s) {
        return {};
    }
    jsize length = env->GetStringLength(s);
    const jchar* chars = env->GetStringChars(s, nullptr);
    // The exception stays pending here; JniMethod::call clears it once the result has been read.
    if (!chars) {
        return {};
    }
    std::string out =
        Utf16::toUtf8(reinterpret_cast<const char16_t*>(chars), static_cast<std::size_t>(length));
    env->ReleaseStringChars(s, chars);
    return out;
}

// A Java exception must not travel into the game; the call then gives the neutral result.
bool clearedException(JNIEnv* env) {
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return true;
    }
    return false;
}

// Owns the global reference to the class given to it. That reference also keeps the class loaded,
// and the method id is valid only as long as it is.
class JniMethod : public HostMethod {
  public:
    JniMethod(const JniHostChannel& channel, jclass cls, jmethodID id, HostSignature sig)
        : _channel(channel), _class(cls), _id(id), _signature(std::move(sig)) {}

    ~JniMethod() override {
        if (JNIEnv* env = _channel.environment()) {
            env->DeleteGlobalRef(_class);
        }
    }

    HostValue call(const std::vector<HostValue>& args) override {
        JNIEnv* env = _channel.environment();
        // Arguments are checked against the signature first, because JNI itself does not verify
        // them and a mismatch would be undefined behaviour. A refused call returns a default
        // HostValue, not the neutral value of the result type.
        if (!env || !_signature.accepts(args)) {
            return {};
        }
        std::vector<jvalue> values(args.size());
        // Collects the strings created for this call. A native thread may run long without
        // returning to Java, so its local references would pile up if they were not released by
        // hand.
        std::vector<jobject> locals;
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (const auto* s = std::get_if<std::string>(&args[i])) {
                jstring js = newHostString(env, *s);
                if (!js) {
                    clearedException(env);
                    release(env, locals);
                    return {};
                }
                locals.push_back(js);
                values[i].l = js;
            } else if (const auto* n = std::get_if<int>(&args[i])) {
                values[i].i = static_cast<jint>(*n);
            } else if (const auto* b = std::get_if<bool>(&args[i])) {
                values[i].z = *b ? JNI_TRUE : JNI_FALSE;
            }
        }
        const jvalue* argv = values.empty() ? nullptr : values.data();
        HostValue result;
        switch (_signature.getResult()) {
            case HostSignature::Kind::VOID:
                env->CallStaticVoidMethodA(_class, _id, argv);
                break;
            case HostSignature::Kind::BOOL: {
                jboolean r = env->CallStaticBooleanMethodA(_class, _id, argv);
                result = r != JNI_FALSE;
                break;
            }
            case HostSignature::Kind::INT:
                result = static_cast<int>(env->CallStaticIntMethodA(_class, _id, argv));
                break;
            case HostSignature::Kind::STRING: {
                auto js = static_cast<jstring>(env->CallStaticObjectMethodA(_class, _id, argv));
                // With an exception pending, the string functions must not be called.
                // DeleteLocalRef below is among the few that still may.
                if (!env->ExceptionCheck()) {
                    result = nativeString(env, js);
                }
                if (js) {
                    env->DeleteLocalRef(js);
                }
                break;
            }
        }
        // Checked after every kind of call, void included, since a pending exception would upset
        // the next JNI call. Whatever was read is then replaced: false for a boolean, 0 for an
        // int, an empty string for a string.
        if (clearedException(env)) {
            result = neutral();
        }
        release(env, locals);
        return result;
    }

  private:
    HostValue neutral() const {
        switch (_signature.getResult()) {
            case HostSignature::Kind::BOOL:
                return false;
            case HostSignature::Kind::INT:
                return 0;
            case HostSignature::Kind::STRING:
                return std::string();
            case HostSignature::Kind::VOID:
                break;
        }
        return {};
    }

    static void release(JNIEnv* env, const std::vector<jobject>& locals) {
        for (jobject o : locals) {
            env->DeleteLocalRef(o);
        }
    }

    const JniHostChannel& _channel;
    jclass _class;
    jmethodID _id;
    HostSignature _signature;
};

}  // namespace

JniHostChannel::JniHostChannel(JavaVM* vm, JNIEnv* env, const char* hostClass)
    : _vm(vm), _hostClassName(hostClass) {
    if (jclass local = env->FindClass(hostClass)) {
        // A local reference ends when the native call returns to Java, so a global one is kept for
        // later lookups.
        _hostClass = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    } else {
        // A failed lookup leaves an exception pending. _hostClass then stays null and
        // findStaticMethod looks the class up by name.
        clearedException(env);
    }
}

JniHostChannel::~JniHostChannel() {
    if (_hostClass) {
        if (JNIEnv* env = environment()) {
            env->DeleteGlobalRef(_hostClass);
        }
    }
}

JNIEnv* JniHostChannel::environment() const {
    JNIEnv* env = nullptr;
    jint state = _vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    // A thread the VM doesn't know yet is attached on its first use; afterwards GetEnv succeeds
    // directly.
    if (state == JNI_EDETACHED) {
        if (_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
            return nullptr;
        }
    } else if (state != JNI_OK) {
        return nullptr;
    }
    return env;
}

// Returns null when the signature can't be parsed, no environment is available, or the class or
// method isn't found.
std::unique_ptr<HostMethod> JniHostChannel::findStaticMethod(const std::string& className,
                                                             const std::string& name,
                                                             const std::string& signature) {
    auto parsed = HostSignature::parse(signature);
    JNIEnv* env = environment();
    if (!parsed || !env) {
        return nullptr;
    }
    jclass local = nullptr;
    if (className == _hostClassName && _hostClass) {
        // Taking a new local reference lets both branches be released in the same way below,
        // without touching the channel's own global one.
        local = static_cast<jclass>(env->NewLocalRef(_hostClass));
    } else {
        local = env->FindClass(className.c_str());
    }
    if (!local) {
        clearedException(env);
        return nullptr;
    }
    jmethodID id = env->GetStaticMethodID(local, name.c_str(), signature.c_str());
    if (!id) {
        // GetStaticMethodID throws when the method is missing, so the exception is cleared before
        // the caller sees the null.
        clearedException(env);
        env->DeleteLocalRef(local);
        return nullptr;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (!global) {
        return nullptr;
    }
    // The global reference passes to the JniMethod, whose destructor deletes it.
    return std::make_unique<JniMethod>(*this, global, id, *parsed);
}
