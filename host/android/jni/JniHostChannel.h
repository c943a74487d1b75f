#pragma once

#include <jni.h>

#include "bridge/HostChannel.h"

// The phone host reached through JNI: static methods of Java classes, strings converted
// through UTF-16 so any UTF-8 text crosses intact.
class JniHostChannel : public HostChannel {
  public:
    // The class is looked up once here, in the loader's context, because threads attached
    // later only see the system class loader.
    JniHostChannel(JavaVM* vm, JNIEnv* env, const char* hostClass);
    ~JniHostChannel() override;
    JniHostChannel(const JniHostChannel&) = delete;
    JniHostChannel& operator=(const JniHostChannel&) = delete;

    std::unique_ptr<HostMethod> findStaticMethod(const std::string& className,
                                                 const std::string& name,
                                                 const std::string& signature) override;

    // The calling thread's environment, attaching it to the VM when needed; null on failure.
    JNIEnv* environment() const;

  private:
    JavaVM* _vm;
    std::string _hostClassName;
    jclass _hostClass = nullptr;
};
