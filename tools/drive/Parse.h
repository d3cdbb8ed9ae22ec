// The words and numbers of drive's script lines, read strictly: a stray character is an error.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace drive {

std::vector<std::string> splitWords(const std::string& line);
std::optional<long> parseInteger(const std::string& word);
std::optional<float> parseNumber(const std::string& word);

}  // namespace drive
