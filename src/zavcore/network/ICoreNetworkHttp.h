#pragma once

#include "engine/core/Callback.h"
#include "engine/net/HttpHeaders.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zavrinto::Core {

using Engine::HttpHeaders;

/// The outcome of a request. Without a whole answer the status is 0, and there is neither body nor headers.
struct HttpResponse {
    std::int64_t StatusCode = 0;
    /// The body read as UTF-8, a malformed byte as U+FFFD; none when not a byte came.
    std::optional<std::string> Body;
    std::optional<HttpHeaders> Headers;
};

/// Gets the body, whose bytes are untouched whether they are text or not.
using HttpSuccessCallback = Engine::Callback<const std::string&, const HttpResponse&>;
/// Gets a description of the failure, which is empty for a status below 400.
using HttpErrorCallback = Engine::Callback<const std::string&, const HttpResponse&>;

/// The one HTTP client. It adds no header, and neither queues nor retries. A status from 200 to 299 is a success.
/// Exactly one of the callbacks runs, in a later frame, unless a reload comes first; either may be null.
class ICoreNetworkHttp {
public:
    virtual ~ICoreNetworkHttp() = default;

    virtual void Get(std::string url, HttpSuccessCallback successCallback, HttpErrorCallback errorCallback,
                     HttpHeaders header) = 0;
    virtual void Post(std::string payload, std::string url, HttpSuccessCallback successCallback,
                      HttpErrorCallback errorCallback, HttpHeaders header) = 0;
    virtual void Put(std::string payload, std::string url, HttpSuccessCallback successCallback,
                     HttpErrorCallback errorCallback, HttpHeaders header) = 0;
    /// For the requests started afterwards; 0 means none.
    virtual void SetTimeout(int seconds) = 0;
};

} // namespace Zavrinto::Core
