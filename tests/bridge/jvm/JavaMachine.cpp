/*
 * Starts one Java machine per process, on first use, and lets the tests look into it. The machine,
 * its environment and the host class come through machine(), whose static local runs the
 * constructor once. Evidence is drained over two channels: takeCalls() asks the Java class what it
 * recorded, and takeMachineOutput() empties the text that the vfprintf hook gathers. Both forget
 * what they hand over, so calling one and dropping the result clears what earlier steps left.
 */
#include "tests/bridge/jvm/JavaMachine.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "platform/jni/JniStrings.h"

namespace testing_jvm {
namespace {

// Guards output, because the machine may print from threads of its own while a test takes the
// text.
std::mutex outputMutex;
std::string output;

// The machine's own messages, -Xcheck:jni's warnings among them, pass through here.
jint JNICALL collect(FILE* stream, const char* format, va_list args) {
    char line[2048];
    // A message over 2047 characters is cut, but n is still its full length, as vfprintf would
    // return it.
    int n = std::vsnprintf(line, sizeof line, format, args);
    std::fputs(line, stream);
    std::lock_guard lock(outputMutex);
    output += line;
    return n;
}

struct Machine {
    JavaVM* vm = nullptr;
    // Belongs to the thread that created the machine; JNI does not allow its use on another.
    JNIEnv* env = nullptr;
    jclass host = nullptr;

    Machine() {
        // The options point into these two strings, so both must live until JNI_CreateJavaVM has
        // returned.
        std::string classPath = "-Djava.class.path=" TW_JAVA_CLASSES "/full";
        std::string library = "-Dtumblewick.library=" TW_JNI_LIBRARY;
        std::vector<JavaVMOption> options{{const_cast<char*>("-Xcheck:jni"), nullptr},
                                          {const_cast<char*>("-Xmx96m"), nullptr},
                                          {classPath.data(), nullptr},
                                          {library.data(), nullptr},
                                          {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(collect)}};
        // JNI_FALSE makes an unknown option fail the start instead of being skipped.
        JavaVMInitArgs args{JNI_VERSION_1_8, jint(options.size()), options.data(), JNI_FALSE};
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            std::abort();
        }
        jclass local = env->FindClass("com/varnok/utils/AndroidHelper");
        if (!local) {
            std::abort();
        }
        // The global reference keeps the class usable for the whole process, whatever local frames
        // the tests push and pop.
        host = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    }
};

Machine& machine() {
    static Machine started;
    return started;
}

}  // namespace

JavaVM* vm() {
    return machine().vm;
}
JNIEnv* env() {
    return machine().env;
}

jclass hostClass() {
    takeCalls();  // runs the class's initialiser
    return machine().host;
}

std::vector<std::string> takeCalls() {
    JNIEnv* e = env();
    jmethodID take = e->GetStaticMethodID(machine().host, "takeCalls", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(e->CallStaticObjectMethod(machine().host, take));
    EXPECT_FALSE(e->ExceptionCheck());
    std::vector<std::string> calls;
    // After a throw the array is null and the loop is skipped.
    for (jsize i = 0; array && i < e->GetArrayLength(array); ++i) {
        auto text = static_cast<jstring>(e->GetObjectArrayElement(array, i));
        calls.push_back(platform::fromJava(e, text));
        // Freed one by one, since a test may take hundreds of calls within one local frame.
        e->DeleteLocalRef(text);
    }
    e->DeleteLocalRef(array);
    return calls;
}

std::string takeMachineOutput() {
    std::lock_guard lock(outputMutex);
    return std::exchange(output, {});
}

jobject partialClassLoader() {
    JNIEnv* e = env();
    // Everything made below is local to this frame and goes with it at the pop.
    e->PushLocalFrame(32);
    jclass file = e->FindClass("java/io/File");
    jobject dir = e->NewObject(file, e->GetMethodID(file, "<init>", "(Ljava/lang/String;)V"),
                               platform::toJava(e, TW_JAVA_CLASSES "/partial"));
    // File.toURI ends the path of an existing directory with a slash, which URLClassLoader needs
    // to read it as a directory.
    jobject uri = e->CallObjectMethod(dir, e->GetMethodID(file, "toURI", "()Ljava/net/URI;"));
    if (e->ExceptionCheck()) {
        std::abort();
    }
    jclass uriClass = e->FindClass("java/net/URI");
    jobject url = e->CallObjectMethod(uri, e->GetMethodID(uriClass, "toURL", "()Ljava/net/URL;"));
    if (e->ExceptionCheck()) {
        std::abort();
    }
    jclass urlClass = e->FindClass("java/net/URL");
    jobjectArray urls = e->NewObjectArray(1, urlClass, url);
    jclass loaderClass = e->FindClass("java/net/URLClassLoader");
    // A null parent: the loader must not find the full class through the application's loader.
    jobject loader = e->NewObject(
        loaderClass, e->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;Ljava/lang/ClassLoader;)V"), urls,
        nullptr);
    EXPECT_FALSE(e->ExceptionCheck());
    // Taken before the pop, which would free the loader's local reference; each call makes a new
    // loader.
    jobject kept = e->NewGlobalRef(loader);
    e->PopLocalFrame(nullptr);
    return kept;
}

}  // namespace testing_jvm

// The Java machine keeps what it allocates for itself (compiled code, its tables) for the life of
// the process; those allocations are its own, made through its os::malloc and os::strdup.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): its hook
    // Each entry matches a function name in the allocating stack, so leaks without these names are
    // still reported.
    return "leak:os::malloc\nleak:os::strdup\n";
}
