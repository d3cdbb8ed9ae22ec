// Reading a property list whose top dictionary maps keys to strings, such as a text table.
#pragma once

#include <map>
#include <string>

namespace engine {

/// The string entries of the file's top dictionary (other entries are skipped); empty, with
/// an error line, when the file is missing or damaged.
std::map<std::string, std::string> readPlistStrings(const std::string& file);

}  // namespace engine
