/*
 * Passes each call to engine::host() with a JNI signature fixed by the helper used. The signature
 * has to match the Java method's parameters and return type exactly, so a method with other
 * parameters needs a helper of its own. The void helpers go through callVoid, and some of them log
 * whether the method was found.
 */
#include "helper/ContactWithAndroid.h"

#include <initializer_list>

#include "engine/core/Log.h"
#include "engine/host/Host.h"

namespace {

// Takes the method before the class, like the public helpers, and swaps them for the host. The
// list's array lives until the caller's full expression ends, which covers this call.
bool callVoid(const std::string& method, const std::string& cls, const char* signature,
              std::initializer_list<engine::HostArg> args) {
    return engine::host().callVoid(cls, method, signature, {args.begin(), args.size()});
}

void logFound(const std::string& method, bool found) {
    engine::logDebug("host method {} {}", method, found ? "found" : "not found");
}

}  // namespace

ContactWithAndroid* ContactWithAndroid::getInstance() {
    static auto* instance = new ContactWithAndroid();  // lives for the whole run
    return instance;
}

void ContactWithAndroid::jniCommonVoidCall(const std::string& method, const std::string& cls) {
    callVoid(method, cls, "()V", {});
}

bool ContactWithAndroid::jniCommonBoolCall(const std::string& method, const std::string& cls) {
    // A missing method and one that answers false look the same to the caller.
    return engine::host().callBool(cls, method, "()Z", {}).value_or(false);
}

void ContactWithAndroid::jniCommonVoidCallI(const std::string& method, const std::string& cls, int a) {
    callVoid(method, cls, "(I)V", {a});
}

void ContactWithAndroid::jniCommonVoidCallII(const std::string& method, const std::string& cls, int a,
                                             int b) {
    // The result of the call is used only for the log; the caller learns nothing of a missing
    // method.
    logFound(method, callVoid(method, cls, "(II)V", {a, b}));
}

void ContactWithAndroid::jniCommonVoidCallStr(const std::string& method, const std::string& cls,
                                              const std::string& text) {
    callVoid(method, cls, "(Ljava/lang/String;)V", {text});
}

void ContactWithAndroid::jniCommonVoidCallStrStr(const std::string& method, const std::string& cls,
                                                 const std::string& text, const std::string& other) {
    callVoid(method, cls, "(Ljava/lang/String;Ljava/lang/String;)V", {text, other});
}

void ContactWithAndroid::jniCommonVoidCallStrI(const std::string& method, const std::string& cls,
                                               const std::string& text, int a) {
    logFound(method, callVoid(method, cls, "(Ljava/lang/String;I)V", {text, a}));
}

void ContactWithAndroid::jniCommonVoidCallStrL(const std::string& method, const std::string& cls,
                                               const std::string& text, long long a) {
    // J is JNI's code for a 64-bit long, hence the long long parameter. A Java method that takes
    // an int has to go through jniCommonVoidCallStrI instead.
    logFound(method, callVoid(method, cls, "(Ljava/lang/String;J)V", {text, a}));
}

void ContactWithAndroid::jniCommonVoidCallIIFStr(const std::string& method, const std::string& cls, int a,
                                                 int b, float f, const std::string& text) {
    // The arguments stand in the signature's order: two ints, a float, then the string.
    logFound(method, callVoid(method, cls, "(IIFLjava/lang/String;)V", {a, b, f, text}));
}
