// The shuffle and random fractions that the scenery pieces lay themselves out with, from
// the program's 48-bit generator.
#pragma once

#include <cstdlib>
#include <utility>
#include <vector>

namespace glrandom {

/// A fraction in [0, 1).
inline float fraction() {
    return float(double(lrand48()) / 2147483648.0);
}

/// Swaps each entry, from the second on, with the one at lrand48() mod (i + 1).
template <class T>
void shuffle(std::vector<T>& entries) {
    for (size_t i = 1; i < entries.size(); ++i) {
        std::swap(entries[i], entries[size_t(lrand48()) % (i + 1)]);
    }
}

}  // namespace glrandom
