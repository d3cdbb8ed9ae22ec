/*
 * Resolves resource names to paths and reads whole files. read() relies on fullPath(), which tries
 * the search paths in order and then the name as given, so an earlier path hides files of the same
 * name in later ones.
 */
#include "engine/core/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

FileUtils& FileUtils::instance() {
    static FileUtils* utils = new FileUtils;
    return *utils;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    paths_.clear();
    for (const auto& path : paths) {
        addSearchPath(path);
    }
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    // fullPath() joins by plain concatenation, so the slash must be there. An empty path stays
    // empty: a slash would turn it into the root folder.
    std::string p = path.empty() || path.back() == '/' ? path : path + '/';
    if (front) {
        paths_.insert(paths_.begin(), p);
    } else {
        paths_.push_back(p);
    }
}

std::string FileUtils::fullPath(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    std::error_code error;
    if (name.front() == '/') {
        return fs::is_regular_file(name, error) ? name : std::string{};
    }
    for (const auto& path : paths_) {
        std::string candidate = path + name;
        if (fs::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return fs::is_regular_file(name, error) ? name : std::string{};
}

std::optional<std::string> FileUtils::read(const std::string& name) const {
    std::string path = fullPath(name);
    if (path.empty()) {
        logError("file not found: {}", name);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    // A failed open leaves in neither good nor at its end. An empty file passes and gives an empty
    // string, since copying no characters marks content as failed, not in.
    if (!in.good() && !in.eof()) {
        logError("cannot read file: {}", path);
        return std::nullopt;
    }
    return content.str();
}

void FileUtils::setWritablePath(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    std::error_code error;
    // Makes missing parent folders too; one that already exists is no error.
    fs::create_directories(path, error);
    writable_ = std::move(path);
}

}  // namespace engine
