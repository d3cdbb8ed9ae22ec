// The engine's HTTP client: requests run on its worker threads and each result is handed to the
// main thread through a poster (the engine's queue of functions posted from other threads), so a
// completion may touch engine objects. Destroying the client cancels what is in flight, waits for
// its workers, and drops every result not yet delivered, unrun.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace engine {

class HttpClient {
public:
    using Task = std::function<void()>;
    /// Hands a function to the main thread; called from the workers, it must be thread-safe.
    using Poster = std::function<void(Task)>;
    /// Runs on the main thread with the outcome of a request.
    using Completion = std::function<void(const HttpResponse&)>;

    explicit HttpClient(Poster toMainThread, int workers = 2);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Queues the request; its completion runs on the main thread, once, unless the client
    /// is destroyed first.
    void send(HttpRequest request, Completion done);

private:
    struct Job {
        HttpRequest request;
        Completion done;
    };

    void work();
    bool nextJob(Job& job);
    void deliver(Job job, HttpResponse response);

    Poster post_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::atomic<bool> stopping_{false};
    std::shared_ptr<std::atomic<bool>> alive_;  // read by delivered tasks, on the main thread
    std::vector<std::thread> workers_;
};

/// The application's client, or null when none is installed.
HttpClient* httpClient();
/// Installs the application's client; it must outlive its use. Null uninstalls it.
void setHttpClient(HttpClient* client);

}  // namespace engine
