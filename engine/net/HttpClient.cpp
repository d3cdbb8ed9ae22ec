/*
 * Runs queued requests on worker threads and posts each outcome to the main thread. send adds a
 * Job under the mutex, a worker takes it in nextJob, performs the transfer and any finishOnWorker
 * step, and deliver posts the completion. Two flags govern shutdown: stopping_ ends the workers
 * and cancels running transfers, while alive_ is shared with posted tasks so that they can tell
 * the client is gone.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/CurlTransfer.h"

namespace engine {
namespace {
std::atomic<HttpClient*> installed{nullptr};
}

HttpClient* httpClient() {
    return installed.load();
}
void setHttpClient(HttpClient* client) {
    installed.store(client);
}

HttpClient::HttpClient(Poster toMainThread, int workers)
    : post_(std::move(toMainThread)), alive_(std::make_shared<std::atomic<bool>>(true)) {
    prepareTransfers();
    // A count of zero or less still starts one worker, or queued requests would wait forever.
    for (int i = 0; i < std::max(workers, 1); ++i) {
        workers_.emplace_back([this] { work(); });
    }
}

HttpClient::~HttpClient() {
    alive_->store(false);
    {
        // Set under the lock so that a worker between testing the condition and going to sleep
        // cannot miss the wake-up.
        std::lock_guard lock(mutex_);
        stopping_.store(true);
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void HttpClient::send(HttpRequest request, Completion done) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::move(request), std::move(done)});
    }
    wake_.notify_one();
}

bool HttpClient::nextJob(Job& job) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_.load() || !queue_.empty(); });
    // Stopping wins over a filled queue: requests still waiting are left there unperformed.
    if (stopping_.load()) {
        return false;
    }
    job = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

void HttpClient::work() {
    Job job;
    while (nextJob(job)) {
        HttpResponse response = performTransfer(job.request, stopping_);
        if (response.succeeded() && job.request.finishOnWorker) {
            // A text returned here turns a good transfer into a failed one, so the body is dropped
            // as for any other failure; the status stays as received.
            response.error = job.request.finishOnWorker(response);
            if (!response.succeeded()) {
                response.body.clear();
            }
        }
        deliver(std::move(job), std::move(response));
    }
}

// The completion is moved, never copied or destroyed, here: whatever it holds is let go of on
// the main thread, whether it runs or not.
void HttpClient::deliver(Job job, HttpResponse response) {
    if (stopping_.load()) {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));  // dropped, with the queue, by the destructor
        return;
    }
    // A std::function must be copyable; sharing the outcome spares copying the body along with the
    // task.
    auto outcome = std::make_shared<HttpResponse>(std::move(response));
    post_([alive = alive_, done = std::move(job.done), outcome] {
        // The task holds its own share of the flag, so this test works even after the client is
        // destroyed.
        if (alive->load()) {
            done(*outcome);
        }
    });
}

}  // namespace engine
