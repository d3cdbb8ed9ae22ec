/*
 * Carries the game's calls to static Java methods. callVoid and callBool check the return type in
 * the signature, then share invoke, which gets the thread's environment, opens a frame for local
 * references, finds the class and method, converts the arguments and runs the small call it was
 * given. Failures come back as false or an empty optional, and a Java exception does not travel
 * further.
 */
#include "platform/jni/JniHost.h"

#include <string>
#include <vector>

#include "platform/jni/JniStrings.h"

namespace platform {
namespace {

// Room for the class, the method's strings and the call's own references.
constexpr jint kLocalFrame = 16;

// The case numbers follow the order of the alternatives in engine::HostArg and must change with
// it; whatever is not listed is taken as a string.
bool toJvalue(JNIEnv* env, const engine::HostArg& arg, jvalue& value) {
    switch (arg.index()) {
        case 0:
            value.z = std::get<bool>(arg) ? JNI_TRUE : JNI_FALSE;
            return true;
        case 1:
            value.i = std::get<int>(arg);
            return true;
        case 2:
            value.j = std::get<long long>(arg);
            return true;
        case 3:
            value.f = std::get<float>(arg);
            return true;
    }
    // The new string is a local reference, released with the frame that invoke opened. Null means
    // Java could not create it.
    value.l = toJava(env, std::get<std::string>(arg));
    return value.l != nullptr;
}

// loadClass wants dots where FindClass wants slashes: "java/lang/String" becomes
// "java.lang.String".
std::string dotted(std::string_view cls) {
    std::string name(cls);
    for (char& c : name) {
        c = c == '/' ? '.' : c;
    }
    return name;
}

}  // namespace

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

JniHost::JniHost(JavaVM* vm, jobject classLoader) : vm_(vm), classLoader_(classLoader) {}

JniHost::~JniHost() {
    JNIEnv* e = nullptr;
    // Asks for the environment directly rather than through env(), so destruction does not attach
    // a thread.
    if (classLoader_ && vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) == JNI_OK) {
        e->DeleteGlobalRef(classLoader_);
    }
}

JNIEnv* JniHost::env() const {
    JNIEnv* e = nullptr;
    jint state = vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    // Only a detached thread is attached; any other failure leaves the pointer null, which invoke
    // treats as a failed call.
    if (state == JNI_EDETACHED && vm_->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) != JNI_OK) {
        return nullptr;
    }
    return e;
}

jclass JniHost::findClass(JNIEnv* e, std::string_view cls) const {
    if (!classLoader_) {
        jclass found = e->FindClass(std::string(cls).c_str());
        clearException(e);
        return found;
    }
    jclass loaderClass = e->GetObjectClass(classLoader_);
    jmethodID load = e->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jstring name = toJava(e, dotted(cls));
    jobject found = load && name ? e->CallObjectMethod(classLoader_, load, name) : nullptr;
    return clearException(e) ? nullptr : static_cast<jclass>(found);
}

template <class Call>
bool JniHost::invoke(std::string_view cls, std::string_view method, std::string_view signature,
                     std::span<const engine::HostArg> args, Call call) {
    JNIEnv* e = env();
    // JNI reads the argument array as the signature says, without checking it, so a mismatch has
    // to be stopped before the call.
    if (!e || !engine::argsMatchSignature(signature, args)) {
        return false;
    }
    // One extra slot per argument, as each may be a string. The returns up to here need no pop,
    // since no frame is open yet.
    if (e->PushLocalFrame(kLocalFrame + jint(args.size())) != JNI_OK) {
        clearException(e);
        return false;
    }
    bool done = false;
    if (jclass found = findClass(e, cls)) {
        // A string_view need not end in a zero, which JNI requires, hence the copies.
        jmethodID id =
            e->GetStaticMethodID(found, std::string(method).c_str(), std::string(signature).c_str());
        std::vector<jvalue> values(args.size());
        bool converted = id != nullptr;
        for (size_t i = 0; converted && i < args.size(); ++i) {
            converted = toJvalue(e, args[i], values[i]);
        }
        if (converted) {
            call(e, found, id, values.data());
        }
        // Read before the exception is cleared below; otherwise a method that threw would count as
        // done.
        done = converted && !e->ExceptionCheck();
    }
    clearException(e);
    e->PopLocalFrame(nullptr);
    return done;
}

bool JniHost::callVoid(std::string_view cls, std::string_view method, std::string_view signature,
                       std::span<const engine::HostArg> args) {
    // The kind of JNI call must match the method's return type, so another signature is refused
    // before Java is reached.
    if (!signature.ends_with(")V")) {
        return false;
    }
    return invoke(cls, method, signature, args, [](JNIEnv* e, jclass c, jmethodID id, const jvalue* v) {
        e->CallStaticVoidMethodA(c, id, v);
    });
}

std::optional<bool> JniHost::callBool(std::string_view cls, std::string_view method,
                                      std::string_view signature, std::span<const engine::HostArg> args) {
    if (!signature.ends_with(")Z")) {
        return std::nullopt;
    }
    jboolean answer = JNI_FALSE;
    bool done = invoke(cls, method, signature, args, [&](JNIEnv* e, jclass c, jmethodID id, const jvalue* v) {
        answer = e->CallStaticBooleanMethodA(c, id, v);
    });
    // An empty result keeps a failed call apart from a method that answered false.
    if (!done) {
        return std::nullopt;
    }
    return answer == JNI_TRUE;
}

}  // namespace platform
