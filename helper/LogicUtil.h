// Date, time, text-splitting and weighted-pick helpers of the advertisement policy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class LogicUtil {
public:
    static LogicUtil* getInstance();

    /// Local dates as "yyyy-mm-dd", of today and of 86400 s ago, by the engine's wall clock.
    std::string getCurrentDay() const;
    std::string getYesterdayInfo() const;
    /// The engine's wall clock in milliseconds, wrapping in 32 bits.
    int32_t getMicroSecond() const;

    /// Appends the number of every non-empty token between delimiter characters; the text is
    /// read up to 1023 characters and numbers beyond an int's range are clamped.
    void cutStringToIntVector(const std::string& text, std::vector<int>& numbers,
                              const char* delimiters) const;
    /// Appends the pieces between occurrences of the character, a final empty piece dropped;
    /// the whole text when that appends nothing.
    void cutStringToStringVector(const std::string& text, std::vector<std::string>& pieces,
                                 char delimiter) const;
    /// A random index, each with a chance in proportion to its weight (negative counts as 0);
    /// 0 without drawing when the weights sum to 0.
    int getIndexFromWeights(const std::vector<int>& weights) const;

private:
    LogicUtil() = default;
};
