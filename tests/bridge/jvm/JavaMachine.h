// The test's Java machine: started once per process with -Xcheck:jni and the full host class on
// its class path; the first use of that class loads the game's library.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace testing_jvm {

JavaVM* vm();
JNIEnv* env();
/// The full host class, initialised (so the library is loaded and the Java host installed).
jclass hostClass();
/// Calls takeCalls() and returns what the host class kept since the last time.
std::vector<std::string> takeCalls();
/// What the machine wrote since the last time, -Xcheck:jni's warnings included.
std::string takeMachineOutput();
/// A global reference to a class loader that serves the partial host class.
jobject partialClassLoader();

}  // namespace testing_jvm
