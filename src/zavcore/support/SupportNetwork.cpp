/*
 * Posts support requests as JSON, with headers that are kept in the object from one request to the
 * next.
 */
#include "zavcore/support/SupportNetwork.h"

#include "engine/core/Log.h"

namespace Zavrinto::Core {

void SupportNetwork::Request(std::string jsonPayload, std::string url, HttpSuccessCallback success,
                             HttpErrorCallback error)
{
    // try_emplace leaves an existing header alone, so those given to the constructor win over
    // these values.
    _headers.try_emplace("Content-Type", "application/json");
    _headers.try_emplace("Accept", "application/json");
    if (!_sessionToken.empty())
        _headers.try_emplace("X-AUTH-TOKEN", _sessionToken);
    if (!_headers.contains("X-AUTH-TOKEN"))
        Engine::Log::Info("Headers does not have session Token (X-AUTH-TOKEN), the request may fail.");
    _http.Post(std::move(jsonPayload), std::move(url), std::move(success), std::move(error), _headers);
}

} // namespace Zavrinto::Core
