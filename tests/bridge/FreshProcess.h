// A part of a test that must meet the program as a new process meets it: no singleton made yet,
// no scene running, the scene manager at its start. The part runs in a new process of this test
// program, started for the current test alone; there the test runs from its beginning, passes
// over the parts before this one, and the process ends with the part.
#pragma once

#include <functional>
#include <string>

/// Runs the part in a new process; what it wrote to `out`. The part's failures fail the test.
std::string inFreshProcess(const std::function<void(std::string& out)>& part);

/// A folder of that name that the fresh processes of a test share with the test's own process.
std::string sharedFolder(const std::string& name);
