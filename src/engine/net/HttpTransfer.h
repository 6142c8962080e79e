#pragma once

#include "engine/net/HttpHeaders.h"
#include "engine/routines/AsyncOperation.h"

#include <chrono>

namespace Engine {

struct HttpRequest {
    std::string Method = "GET";
    /// Only http and https are spoken.
    std::string Url;
    HttpHeaders Headers;
    std::string Body;
    /// Real time for the whole exchange; zero for no limit.
    std::chrono::milliseconds Timeout{0};
};

/// One request under way, owned by whoever waits for it: dropping it aborts the request.
/// It succeeds when a whole answer has arrived, whatever its status. A failed transfer has status 0 and no answer.
struct HttpTransfer final : AsyncOperation {
    int StatusCode = 0;
    HttpHeaders Headers;
    std::string Body;
};

} // namespace Engine
