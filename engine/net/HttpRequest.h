// One HTTP GET and its outcome, as the engine's HTTP client carries them.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
    std::string tag;
    long status = 0;         // status of the last response received, 0 when none arrived
    std::string error;       // why it failed; empty when a 2xx response came whole
    std::string url;         // where the body came from, after redirects
    std::vector<char> body;  // empty when it failed

    bool succeeded() const { return error.empty(); }
};

struct HttpRequest {
    std::string url;  // http or https only, also for every redirect
    std::string tag;  // handed back in the response
    std::chrono::milliseconds timeLimit{20000};
    std::size_t sizeLimit = std::size_t(8) << 20;  // bytes of body
    /// Runs on the worker thread with a successful response before it is delivered, for slow work
    /// that touches no engine object (checking or writing the body). A text it returns fails the
    /// response with that error.
    std::function<std::string(const HttpResponse&)> finishOnWorker;
};

}  // namespace engine
