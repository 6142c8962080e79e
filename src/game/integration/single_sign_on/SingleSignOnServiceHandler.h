/*
 * Stands between the game, which asks for a token through ISingleSignOnServiceHandler, and the
 * sign-on service, which answers through ISingleSignOnGameCallbacks. Initialize introduces this
 * object to the service and must come before the first request. One request runs at a time, and
 * its callbacks, token and progress flag are kept here.
 */
#pragma once

#include "engine/container/Lifecycle.h"
#include "game/integration/single_sign_on/ISingleSignOnServiceHandler.h"
#include "zavcore/single_sign_on/ISingleSignOnService.h"

namespace Zavrinto::Core {
class IMessageHubService;
class IPortalService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

/// Signs in with Play Games, behind the loading blocker. The main context owns it.
class SingleSignOnServiceHandler final : public Engine::Owner,
                                         public ISingleSignOnServiceHandler,
                                         public Core::ISingleSignOnGameCallbacks,
                                         public Engine::IInitializable {
public:
    // Both keys name values in the player preferences, so changing one loses sight of what players
    // have stored.
    static constexpr std::string_view SsoLoginCanceledKey = "SsoLoginCanceledKey";
    static constexpr std::string_view SsoLoginDisabledKey = "SsoLoginDisabledKey";

    SingleSignOnServiceHandler(Core::ISingleSignOnService& service, Core::IMessageHubService& hub,
                               Core::IPortalService& portal)
        : _service(service), _hub(hub), _portal(portal)
    {}

    void Initialize() override;

    void AuthenticateForSocialToken(TokenCallback tokenReceivedCallback, ErrorCallback errorCallback,
                                    bool force) override;
    std::optional<Core::AuthToken> GetAuthToken() const override { return _authToken; }
    void SignOut() override;
    void Disconnect() override;
    // Refers to the member itself, so the text changes with the next sign-in and is emptied by
    // SignOut.
    const std::string& SocialId() const override { return _socialId; }
    const std::string& SocialDisplayName() const override { return _socialDisplayName; }
    /// The game never signs in by itself, whatever the player chose: only the options dialog does.
    bool DisableSso() const override { return true; }
    // Lasts for this run only; SetSsoLoginDisabledState also stores the choice.
    void SetDisableSso(bool disable) override { _disableSso = disable; }
    // Asks the service and not the token, so it can differ from GetAuthToken, for instance after
    // Disconnect has dropped the token.
    bool IsAuthenticated() const override { return _service.IsAuthenticated(Provider); }
    void ResetSsoLoginCanceled() override;
    void SetSsoLoginDisabledState(bool isDisabled) override;

private:
    static constexpr auto Provider = Core::SingleSignOnProvider::GooglePlayGames;

    // Private here, so these are called through the callback interface that the service received
    // in Initialize.
    void OnAuthenticationSuccess(Core::SingleSignOnProvider provider) override;
    void OnAuthenticationFailed(Core::SingleSignOnProvider provider, const Core::SingleSignOnError& error) override;
    void OnVerificationSignatureSuccess(Core::SingleSignOnProvider provider) override;
    void OnVerificationSignatureFailed(Core::SingleSignOnProvider provider,
                                       const Core::SingleSignOnError& error) override;
    void OnSignedOut(Core::SingleSignOnProvider provider) override;

    void Authenticate(Core::SingleSignOnProvider provider, bool force);
    void EndWaiting();
    void Fail(const std::string& message);

    Core::ISingleSignOnService& _service;
    Core::IMessageHubService& _hub;
    Core::IPortalService& _portal;
    // Set once the signature arrives; Disconnect and OnSignedOut empty it.
    std::optional<Core::AuthToken> _authToken;
    // Filled before the token is there, and left alone by Disconnect.
    std::string _socialId;
    std::string _socialDisplayName;
    // Both stay after they are called, until the next accepted request replaces them.
    TokenCallback _tokenReceivedCallback;
    ErrorCallback _errorCallback;
    // Turned on by AuthenticateForSocialToken, and off by EndWaiting, Disconnect or OnSignedOut.
    bool _authInProgress = false;
    bool _disableSso = false;
};

} // namespace Zavrinto::Game
