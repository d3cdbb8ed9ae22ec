// The sources of chance and time that a test can set: the wall clock and a 48-bit linear
// congruential generator with the semantics of the C library's srand48/lrand48/drand48.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The 48-bit generator: x' = (0x5DEECE66D x + 0xB) mod 2^48.
class Rand48 {
public:
    void seed(long value) { state_ = (uint64_t(uint32_t(value)) << 16) | 0x330E; }
    long next() { return long(advance() >> 17); }                                  // lrand48: [0, 2^31)
    double nextDouble() { return double(advance()) / double(uint64_t(1) << 48); }  // drand48

private:
    uint64_t advance() {
        state_ = (0x5DEECE66DULL * state_ + 0xB) & ((uint64_t(1) << 48) - 1);
        return state_;
    }
    uint64_t state_ = 0x1234ABCD330EULL;
};

/// The program's own generator is the C library's srand48/lrand48, which the game calls
/// directly; a test seeds it through this. Rand48 gives independent streams alike.
void seedRandom(long seed);
/// A uniform number in [low, high], from the C library's generator.
float randomRange(float low, float high);

/// Milliseconds of the wall clock since the epoch; a test may replace the source.
int64_t wallClockMs();
void setWallClock(std::function<int64_t()> source);  // empty restores the real clock

}  // namespace engine
