// Runs a piece of the program as one run of it, in a new process, over a store in a folder that
// outlives it: singletons start fresh and the store carries over, as across a restart.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/host/RecordingHost.h"

/// The host calls that the run made, each "method arg arg". The folder is best made with
/// sharedFolder(), so that the runs of a test find the same one.
std::vector<std::string> inOneRun(const std::string& folder,
                                  const std::function<void(engine::RecordingHost&)>& body);

std::string describe(const engine::HostCall& call);
