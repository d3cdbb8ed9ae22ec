// A virtual X server for tests that open real windows: the one in DISPLAY if it answers,
// else a private Xvfb started for the test program and stopped when it ends.
#pragma once

#include <string>

namespace test {

/// Makes DISPLAY point at a working X server; false (with the reason) if none can be had.
bool ensureXServer(std::string* why);

}  // namespace test
