// What a frame shows, for tests and drive's `tree`: every sprite and label that draws.
#pragma once

#include <vector>

#include "tests/support/Harness.h"

namespace harness {

std::vector<Shown> listShown();

}  // namespace harness
