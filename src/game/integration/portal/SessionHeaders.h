#pragma once

#include "engine/net/HttpHeaders.h"

namespace Zavrinto::Core {
struct SessionInfo;
}

namespace Zavrinto::Game {

struct BuildConfig;

/// What identifies the player at the game server's framework endpoints. `buildConfig` may be null.
Engine::HttpHeaders SessionHeaders(const Core::SessionInfo& session, const BuildConfig* buildConfig);

} // namespace Zavrinto::Game
