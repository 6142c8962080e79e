#pragma once

#include "engine/core/Callback.h"
#include "zavcore/portal/PortalPayloads.h"

namespace Zavrinto::Core {
class IMessageHubService;
class IPortalService;
} // namespace Zavrinto::Core

namespace Zavrinto::Modules {
class IApplicationService;
}

namespace Zavrinto::Game {

class ISingleSignOnServiceHandler;
class NetworkModel;

/// Ties the logged-in account to the player's social account when the options ask for it, and lets the player settle
/// any conflict. The main context owns it.
class ConnectAccountService final : public Engine::Owner {
public:
    ConnectAccountService(ISingleSignOnServiceHandler& singleSignOn, Core::IPortalService& portal,
                          Core::IMessageHubService& hub, Modules::IApplicationService& application,
                          NetworkModel& networkModel);

    /// `onFinished` is left out when the sign-in fails, the login is refused, or the flow ends in a reload.
    void StartLinkAccountFlow(Engine::Callback<> onFinished);

private:
    void Connect();
    void OnSignInError(const std::string& error);
    void OnConnectAccountSuccess();
    void OnConnectAccountError(Core::PortalErrorCode code, const Core::PortalErrorResponsePayload& error);
    void AskWhichAccount(const Core::PortalErrorResponsePayload& error);
    void AskAboutOtherConnection(const Core::PortalErrorResponsePayload& error);
    void StopListening();
    void ShowAlert(std::string headline, std::string message);
    void KeepLocalAccount();
    void StartWithNewAccount();
    void SignOutAndReload();
    void Reload();
    void Finish();

    ISingleSignOnServiceHandler& _singleSignOn;
    Core::IPortalService& _portal;
    Core::IMessageHubService& _hub;
    Modules::IApplicationService& _application;
    NetworkModel& _networkModel;
    Engine::Callback<> _linkFlowFinishedCallback;
};

} // namespace Zavrinto::Game
