#include "Classes/util/Util.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace {

constexpr size_t kSplitLimit = 1023;  // longer texts are cut, as the split buffer holds 1024
constexpr long kMsPerHour = 3600000, kMsPerMinute = 60000, kMsPerSecond = 1000;
constexpr long kMaxHours = 99;
constexpr std::time_t kSecondsPerDay = 86400;

/// The token's leading number, as atoi reads it, held to the range of int.
int parseNumber(std::string_view token) {
    std::string text(token);
    long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

std::string format(const char* pattern, long a, long b, long c, long d = 0) {
    char text[48];
    std::snprintf(text, sizeof text, pattern, static_cast<int>(a), static_cast<int>(b), static_cast<int>(c),
                  static_cast<int>(d));
    return text;
}

std::string dateOf(std::time_t time) {
    std::tm local{};
    if (const std::tm* found = std::localtime(&time)) {
        local = *found;
    }
    return format("%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

Util* Util::getInstance() {
    static Util instance;
    return &instance;
}

void Util::cutStringToVector(const std::string& text, std::vector<int>& numbers,
                             const char* delimiters) const {
    std::string_view rest = std::string_view(text).substr(0, kSplitLimit);
    while (!rest.empty()) {
        size_t start = rest.find_first_not_of(delimiters);
        if (start == std::string_view::npos) {
            return;
        }
        rest.remove_prefix(start);
        size_t end = std::min(rest.find_first_of(delimiters), rest.size());
        numbers.push_back(parseNumber(rest.substr(0, end)));
        rest.remove_prefix(end);
    }
}

void Util::cutStringToStringVector(const std::string& text, const std::string& delimiter,
                                   std::vector<std::string>& pieces) const {
    if (delimiter.empty()) {
        pieces.push_back(text);
        return;
    }
    size_t start = 0;
    for (size_t at; (at = text.find(delimiter, start)) != std::string::npos; start = at + delimiter.size()) {
        pieces.push_back(text.substr(start, at - start));
    }
    pieces.push_back(text.substr(start));
}

engine::SpriteFrame* Util::getFrame(const std::string& name) const {
    return engine::findPicture(name);
}

void Util::changeAnchorPoint(engine::Node* node, engine::Vec2 anchor) const {
    engine::Size size = node->contentSize();
    engine::Vec2 old = node->anchor();
    node->setAnchor(anchor);
    node->setPosition(node->position() +
                      engine::Vec2{size.width * (anchor.x - old.x), size.height * (anchor.y - old.y)});
}

int32_t Util::getMicroSecond() const {
    // The game's clock, which a seeded run sets, so that getRand repeats with it.
    return static_cast<int32_t>(static_cast<uint32_t>(engine::wallClockMs()));
}

int32_t Util::getRand() const {
    uint32_t product = static_cast<uint32_t>(getMicroSecond()) * static_cast<uint32_t>(lrand48());
    uint32_t magnitude = static_cast<int32_t>(product) < 0 ? 0u - product : product;
    // Only the lowest 32-bit number has no positive counterpart; it becomes 0.
    return static_cast<int32_t>(magnitude & INT32_MAX);
}

std::string Util::turnToTimeFormat(long ms, bool withHundredths) const {
    long h = ms / kMsPerHour, m = ms / kMsPerMinute % 60, s = ms / kMsPerSecond % 60;
    long c = ms % kMsPerSecond / 10;
    if (h >= kMaxHours + 1) {
        h = kMaxHours;
    }
    if (withHundredths) {
        return h > 0 ? format("%02d:%02d:%02d:%02d", h, m, s, c) : format("%02d:%02d:%02d", m, s, c);
    }
    return h > 0 ? format("%02d:%02d:%02d", h, m, s) : format("%02d:%02d", m, s, 0);
}

float Util::turnToTimeFloat(long ms) const {
    return static_cast<float>(ms) / kMsPerSecond;
}

std::string Util::getYesterdayInfo() const {
    std::string day = dateOf(std::time(nullptr) - kSecondsPerDay);
    engine::logDebug(":yesterday:{}", day);
    return day;
}

std::string Util::getCurrentDay() const {
    getYesterdayInfo();
    std::string day = dateOf(std::time(nullptr));
    engine::logDebug(":timeinfo:{}", day);
    return day;
}
