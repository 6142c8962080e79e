#pragma once

#include "zavcore/network/ICoreNetworkHttp.h"

#include <deque>

namespace Testing {

/// An HTTP client whose requests wait until the test answers them, in any order.
class HeldHttp final : public Zavrinto::Core::ICoreNetworkHttp {
public:
    using Success = Zavrinto::Core::HttpSuccessCallback;
    using Error = Zavrinto::Core::HttpErrorCallback;

    struct Request {
        std::string Url;
        std::string Body;
        Engine::HttpHeaders Headers;
        Success OnSuccess;
        Error OnError;

        void Answer(const std::string& body) const { OnSuccess(body, {200, body}); }
        void Fail() const { OnError("Server error", {500, ""}); }
    };

    void Get(std::string url, Success success, Error error, Engine::HttpHeaders headers) override
    {
        Requests.push_back({url, "", headers, success, error});
    }
    void Post(std::string payload, std::string url, Success success, Error error, Engine::HttpHeaders headers) override
    {
        Requests.push_back({url, payload, headers, success, error});
    }
    void Put(std::string payload, std::string url, Success success, Error error, Engine::HttpHeaders headers) override
    {
        Post(payload, url, success, error, headers);
    }
    void SetTimeout(int) override {}

    const Request& Last() const { return Requests.at(Requests.size() - 1); }

    std::deque<Request> Requests;
};

} // namespace Testing
