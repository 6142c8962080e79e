/*
 * Covers the part of the login that uses a social token: logging in with it, or tying it to the
 * account of the current session. When tying fails over a conflict, ConnectAccountState stays
 * active while the player answers a question, and the button pressed triggers the event or action
 * that leaves the state. The choices lead to the local account, which signs out of the social one,
 * to the remote account, which logs in again with the social token, or to a reload. Both larger
 * states add their portal handlers before the request and remove them on exit.
 */
#include "game/network/session/SocialLoginStates.h"

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/integration/single_sign_on/ISingleSignOnServiceHandler.h"
#include "game/network/NetworkModel.h"
#include "game/network/session/AccountConflict.h"
#include "game/network/session/NetworkStateChart.h"
#include "game/network/session/NetworkStateEvents.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "modules/application/IApplicationService.h"
#include "zavcore/localization/ILocalizationService.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/portal/IPortalService.h"

namespace Zavrinto::Game {

namespace Network {
namespace {

using Core::PortalErrorCode;
using Core::PortalErrorResponsePayload;
using Events = NetworkStateEvents;

// Tells whether the session's account is linked to one of the listed platform networks. A missing
// session or a missing list of logins counts as not linked.
bool HasSocialLogin(const Core::SessionInfoPtr& session)
{
    using enum Core::AuthNetwork;
    return session && session->SocialLogins && std::ranges::any_of(*session->SocialLogins, [](auto network) {
               return network == GOOGLE_PLAY || network == GOOGLE_PLUS || network == GAME_CENTER;
           });
}

} // namespace

void TrySocialLoginState::OnDoActivity()
{
    _hub->Publish(ShowInteractionBlockerMessage{.Show = true});
    _chart->SetCurrentNetworkStatus(NetworkStatus::WaitingForAuthentication);
    _portal->OnLoginSuccess.Add(this, &TrySocialLoginState::OnLoginSuccess);
    _portal->OnLoginError.Add(this, &TrySocialLoginState::OnLoginError);

    // SessionState enters this state when a token exists, so a missing one breaks a precondition
    // and is not handled as a login error.
    const auto token = _singleSignOn->GetAuthToken();
    _portal->Login(Engine::Require(token, "The social token"), _localization->CurrentLanguage(),
                   Engine::ApplicationVersion(), AnyWorld);
}

void TrySocialLoginState::OnExit()
{
    // AuthenticateSessionState listens to the same portal events. A handler left behind would
    // react to its logins on a retry.
    _portal->OnLoginSuccess.RemoveAll(this);
    _portal->OnLoginError.RemoveAll(this);
    _hub->Publish(ShowInteractionBlockerMessage{.Show = false});
}

void TrySocialLoginState::OnLoginSuccess()
{
    _chart->SetCurrentNetworkStatus(NetworkStatus::Authenticated);
    Complete();
}

void TrySocialLoginState::OnLoginError(PortalErrorCode code, const std::string&)
{
    // A refused token splits on whether a master token is stored: with one the player gets an
    // alert, without one a guest account is registered. The refusal with a master token must come
    // first, since the second test would match it too.
    if (code == PortalErrorCode::CREDENTIALS_INVALID && HasSavedMasterToken())
        _chart->TriggerEvent(Events::SocialLoginFailedWithSavedMasterTokenEvent);
    else if (code == PortalErrorCode::CREDENTIALS_INVALID)
        _chart->TriggerEvent(Events::SocialLoginFailedEvent);
    else if (code == PortalErrorCode::ACCOUNT_BANNED)
        _chart->TriggerEvent(Events::AccountBannedEvent);
    else
        _chart->TriggerEvent(Events::AuthenticationFailedEvent);
}

bool TrySocialLoginState::HasSavedMasterToken() const
{
    const auto credentials = _portal->LoadCredentials(_networkModel->SelectedServer().MasterUrl);
    return credentials && credentials->GetMasterLoginToken();
}

void ConnectAccountState::OnDoActivity()
{
    // Nothing here sets the network status, because the session already exists and stays
    // authenticated while the accounts are being connected.
    _portal->OnConnectAccountError.Add(this, &ConnectAccountState::OnConnectAccountError);
    _portal->OnConnectAccountSuccess.Add(this, &ConnectAccountState::Complete);
    _hub->Publish(ShowInteractionBlockerMessage{.Show = true});

    const auto token = _singleSignOn->GetAuthToken();
    _portal->ConnectAccount(Engine::Require(token, "The social token"));
}

void ConnectAccountState::OnExit()
{
    _portal->OnConnectAccountError.RemoveAll(this);
    _portal->OnConnectAccountSuccess.RemoveAll(this);
    _hub->Publish(ShowInteractionBlockerMessage{.Show = false});
}

void ConnectAccountState::OnConnectAccountError(PortalErrorCode code, const PortalErrorResponsePayload& error)
{
    // The first three codes ask the player and leave the state active; the others trigger an event
    // at once. There is no default, so a new code needs a case of its own, or the state goes on
    // waiting.
    switch (code) {
    case PortalErrorCode::ACCOUNT_CONFLICT_ALREADY_CONNECTED: AskAboutOtherConnection(error); break;
    case PortalErrorCode::ACCOUNT_CONFLICT: AskWhichAccount(error); break;
    case PortalErrorCode::NEW_CREDENTIALS_INVALID: AskAboutRefusedToken(error); break;
    case PortalErrorCode::ACCOUNT_BANNED: _chart->TriggerEvent(Events::AccountBannedEvent); break;
    case PortalErrorCode::CREDENTIALS_INVALID:
    case PortalErrorCode::UNKNOWN: _chart->TriggerEvent(Events::AuthenticationFailedEvent); break;
    }
}

void ConnectAccountState::AskAboutOtherConnection(const PortalErrorResponsePayload& error)
{
    // AlreadyConnected supplies the other texts; the two actions are added here because they need
    // this state.
    auto question = ConnectErrorTexts::AlreadyConnected(error);
    question.ConfirmAction = {this, &ConnectAccountState::StartWithNewAccount};
    question.CancelButtonText = "Logout from social account and continue";
    question.CancelAction = {this, &ConnectAccountState::SignOutAndContinue};
    _hub->Publish(question);
}

void ConnectAccountState::AskWhichAccount(const PortalErrorResponsePayload& error)
{
    // The question names both accounts, so it can't be asked without the data of both. Incomplete
    // data therefore counts as a failed authentication, which leads to an alert with a retry.
    const auto conflict = AccountConflict::From(error);
    if (!conflict) {
        Core::CoreLogger::Error(LoggerGame::Game_LoginFlow,
                                "Connect account ACCOUNT_CONFLICT had not all account data. ");
        _chart->TriggerEvent(Events::AuthenticationFailedEvent);
        return;
    }
    // The local account is taken at once. The remote one first goes through a further check, since
    // choosing it can cost the player the local account.
    _hub->Publish(ConfirmationMessages::ShowConfirmationMessage{
        .HeadlineText = "Seems you have two accounts",
        .MessageText = conflict->Question(),
        .ConfirmButtonText = "Play local Account: " + conflict->Local,
        .CancelButtonText = "Play remote Account: " + conflict->Remote,
        .ConfirmAction = Triggers(Events::ChooseLocalAccountEvent),
        .CancelAction = {this, &ConnectAccountState::ShowAdditionalWarningIfThePlayerDoesNotHaveASocialAccountLinked},
    });
}

void ConnectAccountState::AskAboutRefusedToken(const PortalErrorResponsePayload& error)
{
    // Going on completes the state without a connection, so the player continues with the current
    // session. The other button goes through AuthenticationFailedEvent, so the failure alert
    // appears before the login starts again.
    _hub->Publish(ConfirmationMessages::ShowConfirmationMessage{
        .HeadlineText = "SSO Connect failed",
        .MessageText = "There was an account connect error: " + ConnectErrorTexts::Describe(error),
        .ConfirmButtonText = "Go on with startup",
        .CancelButtonText = "Retry from the start",
        .ConfirmAction = {this, &ConnectAccountState::Complete},
        .CancelAction = Triggers(Events::AuthenticationFailedEvent),
    });
}

// Asks a second time just when the current account has no social login, as the player then risks
// losing it. With, say, GAME_CENTER among its logins the remote account is loaded straight away.
void ConnectAccountState::ShowAdditionalWarningIfThePlayerDoesNotHaveASocialAccountLinked()
{
    if (HasSocialLogin(_portal->CurrentSessionInfo())) {
        _chart->TriggerEvent(Events::ChooseRemoteAccountEvent);
        return;
    }
    _hub->Publish(ConfirmationMessages::ShowConfirmationMessage{
        .HeadlineText = "Account warning",
        .MessageText = "Are you sure you want to load the other account? This will delete your local account.",
        .ConfirmButtonText = "Yes I want to load the other account. (Delete local account)",
        .CancelButtonText = "No i want to keep playing my local account.",
        .ConfirmAction = Triggers(Events::ChooseRemoteAccountEvent),
        .CancelAction = Triggers(Events::ChooseLocalAccountEvent),
    });
}

void ConnectAccountState::StartWithNewAccount()
{
    // The credentials have to go before the reload, or the next login would find them and return
    // to the same account.
    _portal->DeleteCredentials(_networkModel->SelectedServer().MasterUrl);
    _application->Reload(Modules::ReconnectReason::Error);
}

void ConnectAccountState::SignOutAndContinue()
{
    // Signs out before the event, so the social token is dropped by the time the chart moves on
    // with the local account.
    _singleSignOn->SignOut();
    _chart->TriggerEvent(Events::ChooseLocalAccountEvent);
}

// The callback keeps a reference to the event and uses it when the button is pressed, long after
// this call. Pass just events with static lifetime, such as the members of NetworkStateEvents; a
// temporary would dangle.
Engine::Callback<> ConnectAccountState::Triggers(const Core::IStateChartEvent& event)
{
    return {this, [this, &event] { _chart->TriggerEvent(event); }};
}

void ChooseLocalAccountState::OnDoActivity()
{
    // Keeps the current session untouched; dropping the social sign-in is all it takes to settle
    // for the local account. Completing then leads to the authenticated state.
    _singleSignOn->SignOut();
    Complete();
}

} // namespace Network

} // namespace Zavrinto::Game
