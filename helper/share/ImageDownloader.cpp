/*
 * Downloads a picture into a file and reports through a callback. start tests the input and sends
 * the request; a worker step then checks the body and writes it, and the completion hands the
 * response's error text to the callback, empty meaning success.
 */
#include "helper/share/ImageDownloader.h"

#include "engine/net/HttpClient.h"
#include "engine/net/PictureCheck.h"
#include "helper/share/PictureFile.h"

constexpr std::string_view kRequestTag = "GET test1";

// A returned reason means that nothing was sent and done will not be called.
std::string ImageDownloader::start(std::string url, std::string path, Done done) {
    // The prefix also admits https addresses.
    if (!url.starts_with("http")) {
        return "the address is not an http one";
    }
    if (path.empty()) {
        return "there is no file to store it in";
    }
    if (!engine::httpClient()) {
        return "the program has no HTTP client";
    }
    // A shared_ptr must own the object before requestImageThread runs, because that method calls
    // shared_from_this.
    std::shared_ptr<ImageDownloader> downloader(
        new ImageDownloader(std::move(url), std::move(path), std::move(done)));
    downloader->requestImageThread();
    return {};
}

ImageDownloader::ImageDownloader(std::string url, std::string path, Done done)
    : url_(std::move(url)), path_(std::move(path)), done_(std::move(done)) {}

void ImageDownloader::requestImageThread() {
    engine::HttpRequest request;
    request.url = url_;
    request.tag = kRequestTag;
    request.sizeLimit = kSizeLimit;
    request.timeLimit = kTimeLimit;
    // The worker's step holds copies of plain texts only, never the downloader.
    request.finishOnWorker = [path = path_](const engine::HttpResponse& response) {
        return writeToFileThread(path, response);
    };
    engine::httpClient()->send(std::move(request),
                               [self = shared_from_this()](const engine::HttpResponse& response) {
                                   self->onHttpRequestCompleted(response);
                               });
}

std::string ImageDownloader::writeToFileThread(const std::string& path,
                                               const engine::HttpResponse& response) {
    std::string bad = engine::checkPicture(response.body);
    // Checking comes first, so a body that is no valid picture never replaces the file already
    // stored.
    return bad.empty() ? replaceFile(path, response.body) : bad;
}

void ImageDownloader::onHttpRequestCompleted(const engine::HttpResponse& response) {
    if (done_) {
        done_(response.error);
    }
}
