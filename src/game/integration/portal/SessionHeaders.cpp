/*
 * Builds the request headers from the session id and, if there is a build config, its token.
 */
#include "game/integration/portal/SessionHeaders.h"

#include "game/shell/config/BuildConfig.h"
#include "zavcore/portal/SessionInfo.h"

namespace Zavrinto::Game {

Engine::HttpHeaders SessionHeaders(const Core::SessionInfo& session, const BuildConfig* buildConfig)
{
    Engine::HttpHeaders headers{{"X-AUTH-TOKEN", session.SessionId}};
    // A config without a token still adds the header, with nothing after "Basic ".
    if (buildConfig)
        headers["Authorization"] = "Basic " + buildConfig->AuthToken.value_or("");
    return headers;
}

} // namespace Zavrinto::Game
