#pragma once

#include "engine/core/Callback.h"
#include "zavcore/portal/AuthToken.h"

#include <optional>
#include <string>

namespace Zavrinto::Game {

/// Signs the player in with the platform's game service, and turns that into a token for the account server.
class ISingleSignOnServiceHandler {
public:
    using TokenCallback = Engine::Callback<const Core::AuthToken&>;
    using ErrorCallback = Engine::Callback<const std::string&>;

    virtual ~ISingleSignOnServiceHandler() = default;

    /// Blocks the screen until the sign-in ends in one of the callbacks. While another runs, it does nothing at all.
    virtual void AuthenticateForSocialToken(TokenCallback tokenReceivedCallback, ErrorCallback errorCallback,
                                            bool force) = 0;
    /// The last token received.
    virtual std::optional<Core::AuthToken> GetAuthToken() const = 0;
    virtual void SignOut() = 0;
    /// Asks the account server to unlink the token's network, and forgets the token without waiting for the answer.
    virtual void Disconnect() = 0;

    /// Both are from the last successful sign-in, and empty before one.
    virtual const std::string& SocialId() const = 0;
    virtual const std::string& SocialDisplayName() const = 0;

    /// Whether the login at start-up goes without a social token.
    virtual bool DisableSso() const = 0;
    virtual void SetDisableSso(bool disable) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ResetSsoLoginCanceled() = 0;
    virtual void SetSsoLoginDisabledState(bool isDisabled) = 0;
};

} // namespace Zavrinto::Game
