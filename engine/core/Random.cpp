/*
 * Wraps the C library's generator and a clock whose source can be replaced.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <cstdlib>

namespace engine {
namespace {
std::function<int64_t()>& clockSource() {
    static std::function<int64_t()> source;
    return source;
}
}  // namespace

void seedRandom(long seed) {
    ::srand48(seed);
}

float randomRange(float low, float high) {
    // drand48 stays below 1, but rounding to float can reach it, so high itself is possible.
    return low + float(::drand48()) * (high - low);
}

int64_t wallClockMs() {
    // An empty function tests false, which selects the system clock.
    if (clockSource()) {
        return clockSource()();
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void setWallClock(std::function<int64_t()> source) {
    clockSource() = std::move(source);
}

}  // namespace engine
