// One blocking HTTP GET through libcurl, with the client's rules: http and https only (redirects
// too), certificates checked, a time limit, a size limit, and a flag that cancels it.
#pragma once

#include <atomic>

#include "engine/net/HttpRequest.h"

namespace engine {

/// Sets up the transfer libraries, once per process; later calls do nothing. Their own clean-up
/// at exit is registered then, so whatever must stop before it is best registered after.
void prepareTransfers();

/// Performs the request on the calling thread. Never throws.
HttpResponse performTransfer(const HttpRequest& request, const std::atomic<bool>& cancelled);

}  // namespace engine
