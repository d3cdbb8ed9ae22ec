/*
 * Converts between UTF-8 and UTF-16 one code point at a time, and builds the Java string functions
 * on top of that. Both directions put U+FFFD in place of malformed input rather than failing, so a
 * conversion always yields well-formed text.
 */
#include "platform/jni/JniStrings.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one code point at i and advances i; malformed input yields the replacement character.
char32_t decodeUtf8(std::string_view s, size_t& i) {
    unsigned char lead = s[i++];
    if (lead < 0x80) {
        return lead;
    }
    // The lead byte tells how many bytes follow: 0xE4 means two. A stray continuation byte, 0x80
    // to 0xBF, gives -1.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4) {
        return kReplacement;
    }
    // Keeps the payload bits of the lead: five, four or three for one, two or three following
    // bytes.
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k, ++i) {
        // The offending byte is not consumed, so it is read again as a lead: 0xE4 followed by "A"
        // gives U+FFFD and then "A".
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            return kReplacement;
        }
        cp = cp << 6 | (static_cast<unsigned char>(s[i]) & 0x3F);
    }
    // The smallest value each length may encode; 0xC0 0x80 decodes to 0, below 0x80, and is
    // refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    bool invalid = cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
    return invalid ? kReplacement : cp;
}

// U+4E2D, for example, becomes E4 B8 AD.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | cp >> 6), out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | cp >> 12), out += char(0x80 | (cp >> 6 & 0x3F)), out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | cp >> 18), out += char(0x80 | (cp >> 12 & 0x3F));
        out += char(0x80 | (cp >> 6 & 0x3F)), out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = decodeUtf8(utf8, i);
        if (cp < 0x10000) {
            out += char16_t(cp);
        } else {
            // U+1F600 less 0x10000 is 0xF600, which splits into D83D and DE00.
            out += char16_t(0xD800 + ((cp - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t unit = utf16[i];
        bool high = unit >= 0xD800 && unit <= 0xDBFF;
        bool pairs = high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF;
        if (pairs) {
            // The increment consumes the low half, so the loop does not meet it again.
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[++i] - 0xDC00));
        } else {
            appendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
        }
    }
    return out;
}

jstring toJava(JNIEnv* env, std::string_view utf8) {
    std::u16string units = utf8ToUtf16(utf8);
    // The length is passed explicitly, so embedded zeros survive.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), jsize(units.size()));
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) {
        return {};
    }
    jsize length = env->GetStringLength(text);
    std::u16string units(size_t(length), u'\0');
    // Copies into our own buffer, so there is nothing to release afterwards.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf16ToUtf8(units);
}

}  // namespace platform
