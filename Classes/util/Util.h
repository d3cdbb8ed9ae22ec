// Small helpers: splitting texts into numbers or pieces, clock readings, a time-seeded
// random number, and time and date texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Util {
public:
    static Util* getInstance();

    /// Appends the number of every non-empty token between any of the delimiter characters.
    /// Only the first 1023 characters are split.
    void cutStringToVector(const std::string& text, std::vector<int>& numbers, const char* delimiters) const;
    /// Appends every piece between occurrences of the delimiter, empty pieces too.
    void cutStringToStringVector(const std::string& text, const std::string& delimiter,
                                 std::vector<std::string>& pieces) const;

    /// The time of day in milliseconds, wrapping in 32 bits: only differences mean anything.
    int32_t getMicroSecond() const;
    /// A non-negative random number mixed from the clock and the 48-bit generator.
    int32_t getRand() const;

    /// "mm:ss", "hh:mm:ss", or with hundredths "mm:ss:cc", "hh:mm:ss:cc"; hours stop at 99.
    std::string turnToTimeFormat(long ms, bool withHundredths) const;
    float turnToTimeFloat(long ms) const;

    /// Local dates as "yyyy-mm-dd".
    std::string getYesterdayInfo() const;
    std::string getCurrentDay() const;

private:
    Util() = default;
};
