/*
 * Checks picture names by a list of allowed characters and extensions, and replaces files through
 * a temporary one. The two are independent: replaceFile() takes its path as given, so a caller has
 * to check the name first.
 */
#include "helper/share/PictureFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace {

constexpr std::size_t kMaxNameLength = 128;
constexpr std::string_view kExtensions[] = {".png", ".jpg", ".jpeg"};

bool allowedChar(char c) {
    // The cast matters: isalnum is undefined for a negative char, such as a byte of UTF-8 text.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

bool hasPictureExtension(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return std::any_of(std::begin(kExtensions), std::end(kExtensions), [&](std::string_view ext) {
        return lower.size() > ext.size() && lower.ends_with(ext);
    });
}

}  // namespace

bool isPlainPictureName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') {
        return false;
    }
    return std::all_of(name.begin(), name.end(), allowedChar) && hasPictureExtension(name);
}

std::string replaceFile(const std::string& path, std::span<const char> bytes) {
    std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Closing flushes the last buffered bytes, so a full disk may show only here; testing the
        // stream afterwards covers opening, writing and closing alike.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return "cannot write " + temporary;
        }
    }
    std::error_code error;
    // The temporary file lies in the same folder, so the rename need not cross file systems.
    std::filesystem::rename(temporary, path, error);
    if (!error) {
        return {};
    }
    std::filesystem::remove(temporary, error);
    return "cannot replace " + path;
}
