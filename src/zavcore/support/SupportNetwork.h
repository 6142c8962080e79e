#pragma once

#include "zavcore/network/ICoreNetworkHttp.h"

namespace Zavrinto::Core {

/// Posts the request for the support links.
class ISupportNetwork {
public:
    virtual ~ISupportNetwork() = default;

    virtual void Request(std::string jsonPayload, std::string url, HttpSuccessCallback success,
                         HttpErrorCallback error) = 0;
};

/// Posts with one session's headers. Whoever configures the support service shares it with that.
class SupportNetwork final : public ISupportNetwork {
public:
    SupportNetwork(ICoreNetworkHttp& http, std::string sessionToken)
        : _http(http), _sessionToken(std::move(sessionToken))
    {}
    SupportNetwork(ICoreNetworkHttp& http, HttpHeaders headers) : _http(http), _headers(std::move(headers)) {}

    void Request(std::string jsonPayload, std::string url, HttpSuccessCallback success,
                 HttpErrorCallback error) override;

private:
    ICoreNetworkHttp& _http;
    std::string _sessionToken;
    HttpHeaders _headers;
};

} // namespace Zavrinto::Core
