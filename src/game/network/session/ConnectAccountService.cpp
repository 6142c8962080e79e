/*
 * Links the logged-in account to a social one: it signs in for a social token, sends that to the
 * portal, and acts on the success or error event. The portal listeners are added just before the
 * request and removed first in either outcome. Depending on the result, the flow ends in Finish,
 * which runs the stored callback, in a reload of the application, or with neither. A conflict
 * keeps it open until the player answers a dialog.
 */
#include "game/network/session/ConnectAccountService.h"

#include "engine/core/Exceptions.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/integration/single_sign_on/ISingleSignOnServiceHandler.h"
#include "game/network/NetworkModel.h"
#include "game/network/session/AccountConflict.h"
#include "game/ui/alerts/AlertMessages.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "modules/application/IApplicationService.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/portal/IPortalService.h"

namespace Zavrinto::Game {
namespace {

using Core::PortalErrorCode;
using Core::PortalErrorResponsePayload;

constexpr char TryAgainLater[] = "Please try again later. Could not connect your account: ";
constexpr char ConnectFailed[] = "Connect account failed";

} // namespace

ConnectAccountService::ConnectAccountService(ISingleSignOnServiceHandler& singleSignOn, Core::IPortalService& portal,
                                             Core::IMessageHubService& hub, Modules::IApplicationService& application,
                                             NetworkModel& networkModel)
    : _singleSignOn(singleSignOn), _portal(portal), _hub(hub), _application(application), _networkModel(networkModel)
{}

void ConnectAccountService::StartLinkAccountFlow(Engine::Callback<> onFinished)
{
    _singleSignOn.ResetSsoLoginCanceled();
    // Stored before the sign-in begins, so it is in place even if the sign-in calls back at once.
    // There is one slot, so a new flow replaces the callback of the one before.
    _linkFlowFinishedCallback = std::move(onFinished);
    _singleSignOn.AuthenticateForSocialToken({this, &ConnectAccountService::Connect},
                                             {this, &ConnectAccountService::OnSignInError}, /*force=*/true);
}

void ConnectAccountService::Connect()
{
    // The listeners go on before the request, so an answer that comes during the call is not
    // missed.
    _portal.OnConnectAccountError.Add(this, &ConnectAccountService::OnConnectAccountError);
    _portal.OnConnectAccountSuccess.Add(this, &ConnectAccountService::OnConnectAccountSuccess);

    const auto token = _singleSignOn.GetAuthToken();
    _portal.ConnectAccount(Engine::Require(token, "The social token"));
}

void ConnectAccountService::OnSignInError(const std::string& error)
{
    ShowAlert("SSO Connect failed", TryAgainLater + error);
}

void ConnectAccountService::OnConnectAccountSuccess()
{
    // Must come before Finish. The callback may start another flow, whose Connect adds listeners
    // for this same owner, and a later RemoveAll would take those away too.
    StopListening();
    Finish();
}

void ConnectAccountService::OnConnectAccountError(PortalErrorCode code, const PortalErrorResponsePayload& error)
{
    StopListening();
    // The blocker goes before any alert or question is published, so that the player can answer
    // it.
    _hub.Publish(ShowInteractionBlockerMessage{.Show = false});

    switch (code) {
    // The two conflict cases do not call Finish here, because the flow goes on with the button the
    // player presses.
    case PortalErrorCode::ACCOUNT_CONFLICT: AskWhichAccount(error); break;
    case PortalErrorCode::ACCOUNT_CONFLICT_ALREADY_CONNECTED: AskAboutOtherConnection(error); break;
    case PortalErrorCode::NEW_CREDENTIALS_INVALID:
        ShowAlert(ConnectFailed, "Your social token was invalid: " + error.error);
        Finish();
        break;
    case PortalErrorCode::UNKNOWN:
        ShowAlert("Something went wrong", TryAgainLater + error.error);
        Finish();
        Core::CoreLogger::Error(LoggerGame::Game_LoginFlow, "There was an account connect error: " + error.error);
        break;
    // These two codes end the flow without an alert from here and without the callback.
    case PortalErrorCode::CREDENTIALS_INVALID:
    case PortalErrorCode::ACCOUNT_BANNED: break;
    }
}

void ConnectAccountService::AskWhichAccount(const PortalErrorResponsePayload& error)
{
    const auto conflict = AccountConflict::From(error);
    // With either account's details missing there is no choice to offer, so this ends as a
    // failure, and the callback still runs.
    if (!conflict) {
        Core::CoreLogger::Error(LoggerGame::Game_LoginFlow,
                                "Connect account ACCOUNT_CONFLICT had not all account data.");
        ShowAlert(ConnectFailed, "Connect account ACCOUNT_CONFLICT had no account data. " + error.error);
        Finish();
        return;
    }
    // Confirm keeps the local account and goes on without a reload. Cancel reloads and stays
    // signed in to the social account, unlike the cancel button of the other dialog.
    _hub.Publish(ConfirmationMessages::ShowConfirmationMessage{
        .HeadlineText = "SSO Account conflict",
        .MessageText = conflict->Question(),
        .ConfirmButtonText = "Account local: " + conflict->Local,
        .CancelButtonText = "Account remote: " + conflict->Remote,
        .ConfirmAction = {this, &ConnectAccountService::KeepLocalAccount},
        .CancelAction = {this, &ConnectAccountService::Reload},
    });
}

void ConnectAccountService::AskAboutOtherConnection(const PortalErrorResponsePayload& error)
{
    auto question = ConnectErrorTexts::AlreadyConnected(error);
    // The shared text comes without actions or a cancel button, so they must be filled in before
    // it is published. Both buttons sign out and reload, but only confirm also deletes the stored
    // credentials.
    question.ConfirmAction = {this, &ConnectAccountService::StartWithNewAccount};
    question.CancelButtonText = "Logout from social account and restart";
    question.CancelAction = {this, &ConnectAccountService::SignOutAndReload};
    _hub.Publish(question);
}

void ConnectAccountService::StopListening()
{
    _portal.OnConnectAccountError.RemoveAll(this);
    _portal.OnConnectAccountSuccess.RemoveAll(this);
}

void ConnectAccountService::ShowAlert(std::string headline, std::string message)
{
    _hub.Publish(
        AlertMessages::ShowAlertMessage{.HeadlineText = std::move(headline), .MessageText = std::move(message)});
}

void ConnectAccountService::KeepLocalAccount()
{
    // Only the social sign-in is dropped. The portal credentials stay, so the player goes on with
    // the same account, and the callback runs.
    _singleSignOn.SignOut();
    Finish();
}

void ConnectAccountService::StartWithNewAccount()
{
    // Deleted before the reload, so that the restarted application does not find the old
    // credentials for the selected server.
    _portal.DeleteCredentials(_networkModel.SelectedServer().MasterUrl);
    SignOutAndReload();
}

void ConnectAccountService::SignOutAndReload()
{
    _singleSignOn.SignOut();
    Reload();
}

// Each reload in this flow goes through here with Error as its reason, even when the player chose
// it. Finish is not called, so the stored callback does not run.
void ConnectAccountService::Reload()
{
    _application.Reload(Modules::ReconnectReason::Error);
}

void ConnectAccountService::Finish()
{
    // A copy, since the callback may start another flow.
    const auto onFinished = _linkFlowFinishedCallback;
    onFinished();
}

} // namespace Zavrinto::Game
