#pragma once

#include "zavcore/portal/AuthToken.h"
#include "zavcore/portal/PortalPayloads.h"

#include <memory>

namespace Zavrinto::Core {

/// An authenticated session: what every later request to the game server needs.
struct SessionInfo {
    SessionInfo() = default;
    explicit SessionInfo(const PortalPlayResponsePayload& answer);

    std::string GameId;
    std::string MarketId;
    int WorldId = 0;
    /// The player's id everywhere in the game.
    int AccountId = 0;
    std::string Name;
    std::string Nickname;
    bool Guest = false;
    bool FirstLogin = false;
    std::string CdnUrl;
    /// The game server's base URL.
    std::string Url;
    /// Secret, as is the login token: never log them.
    std::string SessionId;
    std::string MasterLoginToken;
    PortalPrivacySettings PrivacySettings;
    /// Absent when the server did not say.
    std::optional<std::vector<AuthNetwork>> SocialLogins;
};

using SessionInfoPtr = std::shared_ptr<const SessionInfo>;

} // namespace Zavrinto::Core
