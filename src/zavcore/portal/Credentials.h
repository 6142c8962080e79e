#pragma once

#include "zavcore/portal/AuthToken.h"

#include <optional>

namespace Zavrinto::Core {

/// The login data stored for one master server. What was not stored is empty, or 0.
struct Credentials {
    std::string Username;
    std::string Password;
    std::string MasterLoginToken;
    int WorldId = 0;

    std::optional<AuthToken> GetZavrintoPortalToken() const;
    std::optional<AuthToken> GetMasterLoginToken() const;
};

} // namespace Zavrinto::Core
