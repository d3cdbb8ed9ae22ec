// Finding and reading resource files: search paths in order, a writable folder for data.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();

    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& searchPaths() const { return paths_; }
    /// The first existing file of that name on the search paths (or the name itself when it
    /// is absolute and exists); "" when none. Logs nothing.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }
    /// The whole file, found on the search paths; nothing (and an error line) when unreadable.
    std::optional<std::string> read(const std::string& name) const;

    void setWritablePath(std::string path);
    /// A folder for the program's own files, ending in '/'.
    const std::string& writablePath() const { return writable_; }

private:
    std::vector<std::string> paths_;
    std::string writable_ = "./";
};

inline FileUtils& files() {
    return FileUtils::instance();
}

}  // namespace engine
