// Text across the Java boundary. Java strings are UTF-16; the game's are UTF-8. The JNI's own
// "UTF" is a modified form that mangles characters beyond the basic plane and embedded zeros,
// so both directions go through UTF-16 here. A null Java string is an empty text.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace platform {

/// A new local reference to a Java string of the text; invalid bytes become U+FFFD.
jstring toJava(JNIEnv* env, std::string_view utf8);
/// The text of a Java string; empty for null.
std::string fromJava(JNIEnv* env, jstring text);

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace platform
