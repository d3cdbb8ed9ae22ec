// Fetches a picture over the network into a file, through the engine's HTTP client. The body
// is checked and written on the client's worker thread, so that a broken or hostile download
// never replaces an earlier picture; the outcome is reported on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"

class ImageDownloader : public std::enable_shared_from_this<ImageDownloader> {
public:
    /// Runs on the main thread: an empty error when the picture is stored at the path.
    using Done = std::function<void(const std::string& error)>;

    static constexpr std::size_t kSizeLimit = std::size_t(4) << 20;  // bytes
    static constexpr std::chrono::seconds kTimeLimit{30};

    /// Starts a download when both texts are set, the address begins with "http" and the
    /// engine has an HTTP client, and answers "". Otherwise it does nothing, never calls `done`,
    /// and answers why. The downloader keeps itself alive until its outcome has been reported.
    static std::string start(std::string url, std::string path, Done done);

private:
    ImageDownloader(std::string url, std::string path, Done done);

    void requestImageThread();
    /// On the worker: checks the body and replaces the file; an error text when it did not.
    static std::string writeToFileThread(const std::string& path, const engine::HttpResponse& response);
    void onHttpRequestCompleted(const engine::HttpResponse& response);

    std::string url_, path_;
    Done done_;
};
