// The host as the Android app: each call finds a static method of a Java class by name and
// signature and calls it on the calling thread (attached to the Java machine if need be). A
// missing class or method, a failed conversion or a Java exception makes the call fail with the
// exception cleared; every local reference the call makes is released before it returns.
#pragma once

#include <jni.h>

#include "engine/host/Host.h"

namespace platform {

class JniHost final : public engine::Host {
public:
    /// classLoader: a global reference to the loader of the app's classes, or null to use
    /// FindClass alone (which, on a thread that Java did not start, sees only system classes).
    JniHost(JavaVM* vm, jobject classLoader);
    ~JniHost() override;

    bool callVoid(std::string_view cls, std::string_view method, std::string_view signature,
                  std::span<const engine::HostArg> args) override;
    std::optional<bool> callBool(std::string_view cls, std::string_view method, std::string_view signature,
                                 std::span<const engine::HostArg> args) override;

    /// The calling thread's environment, attaching the thread when it is not yet attached.
    JNIEnv* env() const;

private:
    template <class Call>
    bool invoke(std::string_view cls, std::string_view method, std::string_view signature,
                std::span<const engine::HostArg> args, Call call);
    jclass findClass(JNIEnv* env, std::string_view cls) const;

    JavaVM* vm_;
    jobject classLoader_;
};

/// Clears a pending Java exception; true if there was one.
bool clearException(JNIEnv* env);

}  // namespace platform
