#pragma once

#include "game/integration/state_chart/GameStates.h"
#include "game/network/session/SessionServices.h"
#include "zavcore/portal/PortalPayloads.h"

namespace Zavrinto::Game {

namespace Network {

/// Logs in with the social token, which replaces any session.
class TrySocialLoginState final : public AActivityStateChartState, private SessionServices {
private:
    void OnDoActivity() override;
    void OnExit() override;
    void OnLoginSuccess();
    void OnLoginError(Core::PortalErrorCode code, const std::string& error);
    bool HasSavedMasterToken() const;
};

/// Ties the social account to the account that has just logged in, and lets the player settle any conflict.
class ConnectAccountState final : public AActivityStateChartState, private SessionServices {
private:
    void OnDoActivity() override;
    void OnExit() override;
    void OnConnectAccountError(Core::PortalErrorCode code, const Core::PortalErrorResponsePayload& error);
    void AskAboutOtherConnection(const Core::PortalErrorResponsePayload& error);
    void AskWhichAccount(const Core::PortalErrorResponsePayload& error);
    void AskAboutRefusedToken(const Core::PortalErrorResponsePayload& error);
    void ShowAdditionalWarningIfThePlayerDoesNotHaveASocialAccountLinked();
    void StartWithNewAccount();
    void SignOutAndContinue();
    /// The action of a button that triggers one of the NetworkStateEvents.
    Engine::Callback<> Triggers(const Core::IStateChartEvent& event);
};

/// Keeps the account on this device, and drops the social sign-in.
class ChooseLocalAccountState final : public AActivityStateChartState, private SessionServices {
private:
    void OnDoActivity() override;
};

} // namespace Network

} // namespace Zavrinto::Game
