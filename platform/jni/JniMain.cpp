// The library's entry: when the Java machine loads it, the game's host becomes the Java app and
// the game's services are set up beside it.
#include <jni.h>

#include <cstdlib>
#include <memory>

#include "Classes/GameServices.h"
#include "engine/host/Host.h"
#include "platform/jni/JniHost.h"

namespace {

constexpr const char* kHostClass = "com/varnok/utils/AndroidHelper";

std::unique_ptr<platform::JniHost> javaHost;
std::unique_ptr<GameServices> services;

// The loader of the host class, kept so that threads that Java did not start find the app's
// classes too. Null when the class is not there yet.
jobject hostClassLoader(JNIEnv* env) {
    jclass host = env->FindClass(kHostClass);
    if (platform::clearException(env) || !host) {
        return nullptr;
    }
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallObjectMethod(host, getLoader);
    if (platform::clearException(env) || !loader) {
        return nullptr;
    }
    jobject kept = env->NewGlobalRef(loader);
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(classClass);
    env->DeleteLocalRef(host);
    return kept;
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        return JNI_ERR;
    }
    javaHost = std::make_unique<platform::JniHost>(vm, hostClassLoader(env));
    engine::setHost(javaHost.get());
    services = std::make_unique<GameServices>();
    // A Java machine seldom unloads the library: the services stop at exit, before the transfer
    // libraries that they started clean up (which would orphan what the workers still hold).
    std::atexit([] { services.reset(); });
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    services.reset();
    engine::setHost(nullptr);
    javaHost.reset();
}
