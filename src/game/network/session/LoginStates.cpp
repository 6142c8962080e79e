/*
 * Holds the steps that get a session without a social token, and the step that announces it. A
 * state starts its work in OnDoActivity, hears the portal's answer through handlers it has added,
 * and leaves either by Complete or by triggering an event that SessionState has wired to a target.
 * OnExit takes the handlers off again, because other states listen to the same portal events.
 */
#include "game/network/session/LoginStates.h"

#include "engine/core/EnumNames.h"
#include "engine/runtime/Runtime.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/integration/single_sign_on/ISingleSignOnServiceHandler.h"
#include "game/network/NetworkModel.h"
#include "game/network/session/NetworkStateChart.h"
#include "game/network/session/NetworkStateEvents.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "zavcore/localization/ILocalizationService.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/portal/IPortalService.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Game {

namespace Network {

using Core::CoreLogger;
using Core::PortalErrorCode;
using Events = NetworkStateEvents;

void AuthenticateSessionState::OnDoActivity()
{
    _chart->SetCurrentNetworkStatus(NetworkStatus::WaitingForAuthentication);
    // The handlers go on before the request, so that an answer given during the call is not
    // missed.
    _portal->OnLoginSuccess.Add(this, &AuthenticateSessionState::OnLoginSuccess);
    _portal->OnLoginError.Add(this, &AuthenticateSessionState::OnLoginError);

    const std::string& server = _networkModel->SelectedServer().MasterUrl;
    // Completing without a session is a normal result: the guards in SessionState then pick
    // registration or the social login.
    if (!_portal->HasCredentials(server)) {
        Complete();
        return;
    }

    const Core::Credentials credentials = _portal->LoadCredentials(server).value_or(Core::Credentials());
    auto token = credentials.GetZavrintoPortalToken();
    // The Zavrinto token is preferred and the master token is the fallback. With both stored the
    // flag is false; with just the master token it is true, and OnLoginError treats a refusal
    // differently. It is set anew on each login because a retry enters the state again.
    _loggedInWithMasterToken = !token;
    if (!token)
        token = credentials.GetMasterLoginToken();
    if (!token) {
        CoreLogger::Error(LoggerGame::Game_LoginFlow,
                          "Neither Master token nor zavrinto token are saved in the credentials. But the credentials "
                          "object is there. This should not happen.");
        _coroutines->StartCoroutine(FailNextFrame());
        return;
    }
    // The stored world goes along with the token, whereas a registration passes AnyWorld.
    _portal->Login(*token, _localization->CurrentLanguage(), Engine::ApplicationVersion(), credentials.WorldId);
}

void AuthenticateSessionState::OnExit()
{
    _portal->OnLoginSuccess.RemoveAll(this);
    _portal->OnLoginError.RemoveAll(this);
}

void AuthenticateSessionState::OnLoginSuccess()
{
    _chart->SetCurrentNetworkStatus(NetworkStatus::Authenticated);
    Complete();
}

void AuthenticateSessionState::OnLoginError(PortalErrorCode code, const std::string& error)
{
    // The order matters: the refused master token has to be tested before the general refusal. It
    // completes so that a social token can still rescue the login; without one, SessionState goes
    // to the master token failure. The last two branches both end in the failed state, but an
    // unknown error is logged first.
    if (code == PortalErrorCode::ACCOUNT_BANNED) {
        _chart->TriggerEvent(Events::AccountBannedEvent);
    } else if (code == PortalErrorCode::CREDENTIALS_INVALID && _loggedInWithMasterToken) {
        Complete();
    } else if (code == PortalErrorCode::CREDENTIALS_INVALID) {
        _chart->TriggerEvent(Events::AuthenticationWithZavrintoAccountFailedEvent);
    } else if (error == "WORLD_UNAVAILABLE" || error == "Cannot connect to destination host") {
        _chart->TriggerEvent(Events::BackendNotAvailableEvent);
    } else {
        CoreLogger::ErrorFormat(LoggerGame::Game_LoginFlow, {}, "Unhandled Login error: {0} ErrorCode: {1}", error,
                                Engine::EnumName(code));
        _chart->TriggerEvent(Events::AuthenticationFailedEvent);
    }
}

Engine::Routine AuthenticateSessionState::FailNextFrame()
{
    // After a retry this state starts inside a trigger, where another one is refused.
    co_yield Engine::NextFrame{};
    _chart->TriggerEvent(Events::AuthenticationFailedEvent);
}

void RequestSingleSignOnAuthTokenState::OnDoActivity()
{
    // The join in SessionState waits for this branch too, so it has to complete even when there is
    // nothing to ask for.
    if (_singleSignOn->DisableSso()) {
        Complete();
        return;
    }
    // Both callbacks are Complete, so the outcome is not passed on here. The guards in
    // SessionState find it out through GetAuthToken.
    const auto complete = &RequestSingleSignOnAuthTokenState::Complete;
    _singleSignOn->AuthenticateForSocialToken({this, complete}, {this, complete}, /*force=*/false);
}

void RegisterState::OnDoActivity()
{
    _hub->Publish(ShowInteractionBlockerMessage{.Show = true});
    _chart->SetCurrentNetworkStatus(NetworkStatus::WaitingForAuthentication);
    _portal->OnRegisterSuccess.Add(this, &RegisterState::OnRegisterSuccess);
    _portal->OnRegisterError.Add(this, &RegisterState::OnRegisterError);
    _portal->Register(_localization->CurrentLanguage(), Engine::ApplicationVersion(), AnyWorld);
}

void RegisterState::OnExit()
{
    // Runs on success and on failure alike, so the interaction blocker raised in OnDoActivity
    // comes down either way.
    _portal->OnRegisterSuccess.RemoveAll(this);
    _portal->OnRegisterError.RemoveAll(this);
    _hub->Publish(ShowInteractionBlockerMessage{.Show = false});
}

void RegisterState::OnRegisterSuccess()
{
    _chart->SetCurrentNetworkStatus(NetworkStatus::Authenticated);
    Complete();
}

void RegisterState::OnRegisterError()
{
    _chart->TriggerEvent(Events::RegistrationFailedEvent);
}

void AuthenticationSuccessfulState::OnEntry()
{
    // Sent on entry, before the chart goes on to request the design data.
    _hub->Publish(NetworkMessages::AuthenticationSuccessMessage{.SessionInfo = _portal->CurrentSessionInfo()});
}

} // namespace Network

} // namespace Zavrinto::Game
