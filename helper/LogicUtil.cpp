/*
 * Formats local dates from the engine's wall clock, cuts delimited text into numbers or pieces,
 * and picks an index at random by weight. The methods keep no state between calls. Both cutting
 * methods append to the caller's vector and leave what it already holds.
 */
#include "helper/LogicUtil.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include "Classes/util/Util.h"
#include "engine/core/Random.h"

namespace {

constexpr size_t kMaxSplitLength = 1023;
constexpr int64_t kMsPerDay = 86400 * 1000LL;

std::string dateAt(int64_t ms) {
    std::time_t seconds = std::time_t(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];  // room for any int year, so nothing is cut
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

// Text that does not start with a number gives 0, and strtoll itself stops at the limits of long
// long, so "99999999999" ends as 2147483647 instead of wrapping.
int clampedNumber(const std::string& token) {
    long long value = std::strtoll(token.c_str(), nullptr, 10);
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

LogicUtil* LogicUtil::getInstance() {
    static auto* instance = new LogicUtil();  // lives for the whole run
    return instance;
}

std::string LogicUtil::getCurrentDay() const {
    return dateAt(engine::wallClockMs());
}

std::string LogicUtil::getYesterdayInfo() const {
    return dateAt(engine::wallClockMs() - kMsPerDay);
}

// The unsigned steps keep the low 32 bits, so the result can be negative and only differences over
// short spans mean anything.
int32_t LogicUtil::getMicroSecond() const {
    return int32_t(uint32_t(uint64_t(engine::wallClockMs())));
}

void LogicUtil::cutStringToIntVector(const std::string& text, std::vector<int>& numbers,
                                     const char* delimiters) const {
    std::string token;
    for (char c : text.substr(0, kMaxSplitLength)) {
        if (std::strchr(delimiters, c) == nullptr) {
            token += c;
        } else if (!token.empty()) {
            // The exchange empties the token for the next number. With delimiters ",;" the text
            // "3,,x;7" appends 3, 0 and 7.
            numbers.push_back(clampedNumber(std::exchange(token, {})));
        }
    }
    if (!token.empty()) {
        numbers.push_back(clampedNumber(token));
    }
}

void LogicUtil::cutStringToStringVector(const std::string& text, std::vector<std::string>& pieces,
                                        char delimiter) const {
    size_t before = pieces.size();
    size_t start = 0;
    for (size_t at = text.find(delimiter); at != std::string::npos; at = text.find(delimiter, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // Empty pieces in the middle stay and only the last is dropped: "a,,b," gives "a", "" and "b".
    if (start < text.size()) {
        pieces.push_back(text.substr(start));
    }
    // Only an empty text gets here, so a caller finds at least one piece.
    if (pieces.size() == before) {
        pieces.push_back(text);
    }
}

int LogicUtil::getIndexFromWeights(const std::vector<int>& weights) const {
    int64_t sum = 0;
    for (int weight : weights) {
        sum += std::max(weight, 0);
    }
    if (sum == 0) {
        return 0;
    }
    int64_t r = Util::getInstance()->getRand() % sum;
    int64_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += std::max(weights[i], 0);
        // The comparison is strict so that an index of weight 0 is never picked. With weights 1,
        // 0, 3 the sum is 4: r = 0 gives index 0, and r = 1 to 3 gives index 2.
        if (running > r) {
            return int(i);
        }
    }
    return 0;
}
