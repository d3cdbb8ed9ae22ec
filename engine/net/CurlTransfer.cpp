/*
 * Runs one GET on the calling thread and turns whatever happens into an HttpResponse.
 * performTransfer makes a fresh libcurl handle, configure binds it to the request and to a Sink on
 * the stack, and libcurl calls back into onBody and onProgress through that Sink while
 * curl_easy_perform blocks. describe then folds the curl code, the Sink's flag and the HTTP status
 * into one error text, where empty means success.
 */
#include "engine/net/CurlTransfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;

struct Sink {
    HttpResponse* response;
    std::size_t limit;
    const std::atomic<bool>* cancelled;
    bool tooLarge = false;
};

// Returning the error code makes curl_easy_perform fail with a plain write error, so tooLarge is
// set first to let describe name the real cause. With a limit of 100 and 90 bytes held, a chunk of
// 10 is kept and one of 11 ends the transfer.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t bytes = size * count;
    std::vector<char>& body = sink->response->body;
    if (body.size() + bytes > sink->limit) {
        sink->tooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    body.insert(body.end(), data, data + bytes);
    return bytes;
}

// libcurl also calls this while no data flows, so a stalled transfer can still be cancelled; any
// non-zero result aborts it.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Sink*>(user)->cancelled->load() ? 1 : 0;
}

void configure(CURL* curl, const HttpRequest& request, Sink& sink) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which would not suit transfers on several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(request.timeLimit.count()));
    // Refuses a body by its announced length; onBody counts the bytes that arrive, for servers
    // that announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.sizeLimit));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Progress calls are off by default; without this onProgress would not run and cancelling
    // would have no effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
}

// The order matters: an oversized body also leaves a failing code, and a status is judged last,
// once the transfer itself is known to be whole.
std::string describe(CURLcode code, const Sink& sink, long status) {
    if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return "body larger than the limit";
    }
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        return "cancelled";
    }
    if (code != CURLE_OK) {
        return curl_easy_strerror(code);
    }
    if (status < 200 || status > 299) {
        return "HTTP status " + std::to_string(status);
    }
    return {};
}

}  // namespace

void prepareTransfers() {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse performTransfer(const HttpRequest& request, const std::atomic<bool>& cancelled) {
    prepareTransfers();
    HttpResponse response;
    response.tag = request.tag;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.error = "no transfer handle";
        return response;
    }
    Sink sink{&response, request.sizeLimit, &cancelled};
    configure(curl.get(), request, sink);
    CURLcode code = curl_easy_perform(curl.get());
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.status);
    // The address belongs to the curl handle, so it is copied into the response before the handle
    // is freed.
    char* effective = nullptr;
    if (curl_easy_getinfo(curl.get(), CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective) {
        response.url = effective;
    }
    response.error = describe(code, sink, response.status);
    // A 404 page or a body cut short has filled the buffer by now; clearing it keeps the rule that
    // a failed response carries no body.
    if (!response.succeeded()) {
        response.body.clear();
    }
    return response;
}

}  // namespace engine
