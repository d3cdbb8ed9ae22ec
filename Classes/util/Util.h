// Small helpers: pictures by name, anchors that keep a node in place, splitting texts into
// numbers or pieces, clock readings, a time-seeded random number, and time and date texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class SpriteFrame;
}  // namespace engine

class Util {
public:
    static Util* getInstance();

    /// The atlas frame of that name, else a frame of the whole picture file; null when neither
    /// exists.
    engine::SpriteFrame* getFrame(const std::string& name) const;
    /// Gives the node a new anchor without moving it, measured with its unscaled size.
    void changeAnchorPoint(engine::Node* node, engine::Vec2 anchor) const;

    /// Appends the number of every non-empty token between any of the delimiter characters.
    /// Only the first 1023 characters are split.
    void cutStringToVector(const std::string& text, std::vector<int>& numbers, const char* delimiters) const;
    /// Appends every piece between occurrences of the delimiter, empty pieces too.
    void cutStringToStringVector(const std::string& text, const std::string& delimiter,
                                 std::vector<std::string>& pieces) const;

    /// The wall clock in milliseconds, wrapping in 32 bits: only differences mean anything.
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
