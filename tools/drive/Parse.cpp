/*
 * Splits a script line at whitespace, and turns a whole word into a number or into nullopt when it
 * does not fit.
 */
#include "tools/drive/Parse.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace drive {

std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

std::optional<long> parseInteger(const std::string& word) {
    long value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Conversion stops at the first character it cannot use: "12x" yields 12 with end at the x, so
    // it is refused.
    if (error != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> parseNumber(const std::string& word) {
    float value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars also reads "inf" and "nan", which the finite check turns away.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace drive
