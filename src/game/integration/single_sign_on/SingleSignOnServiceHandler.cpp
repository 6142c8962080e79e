/*
 * Runs a Play Games sign-in from the request to the token. AuthenticateForSocialToken stores the
 * callbacks, raises the blocker and asks the service, which answers through the On... methods.
 * Success comes in two steps: first the player's id and name, then the signature from which the
 * token is made. Failures end in Fail, except that an impossible silent sign-in is tried again
 * with force.
 */
#include "game/integration/single_sign_on/SingleSignOnServiceHandler.h"

#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "modules/helpers/PlayerPrefsHelper.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/portal/IPortalService.h"

namespace Zavrinto::Game {

using namespace Core;
using namespace Modules;

void SingleSignOnServiceHandler::Initialize()
{
    _service.Init(this);
    // Either stored flag is enough: a login cancelled earlier, or one switched off.
    _disableSso = PlayerPrefsHelper::GetBool(SsoLoginCanceledKey) || PlayerPrefsHelper::GetBool(SsoLoginDisabledKey);
}

void SingleSignOnServiceHandler::AuthenticateForSocialToken(TokenCallback tokenReceivedCallback,
                                                            ErrorCallback errorCallback, bool force)
{
    // Leaving before the callbacks are stored keeps those of the running request.
    if (_authInProgress)
        return;
    _tokenReceivedCallback = std::move(tokenReceivedCallback);
    _errorCallback = std::move(errorCallback);
    // Set before the service is asked, so that an answer arriving within the call can clear it
    // again.
    _authInProgress = true;
    _hub.Publish(ShowInteractionBlockerMessage{.Show = true});
    Authenticate(Provider, force);
}

// The token stays until the service confirms with OnSignedOut.
void SingleSignOnServiceHandler::SignOut()
{
    _socialId.clear();
    _socialDisplayName.clear();
    _service.SignOut(Provider);
}

void SingleSignOnServiceHandler::Disconnect()
{
    // Without a token there is no network to unlink.
    if (!_authToken)
        return;
    _portal.DisconnectAccount(_authToken->AuthNetwork);
    _authToken.reset();
    _authInProgress = false;
}

// SsoLoginDisabledKey keeps its value, and Initialize reads it again at the next start.
void SingleSignOnServiceHandler::ResetSsoLoginCanceled()
{
    PlayerPrefsHelper::SetBool(SsoLoginCanceledKey, false);
    _disableSso = false;
}

void SingleSignOnServiceHandler::SetSsoLoginDisabledState(bool isDisabled)
{
    _disableSso = isDisabled;
    PlayerPrefsHelper::SetBool(SsoLoginDisabledKey, isDisabled);
}

void SingleSignOnServiceHandler::OnAuthenticationSuccess(SingleSignOnProvider provider)
{
    _socialId = _service.GetPlayerId(provider).value_or("");
    _socialDisplayName = _service.GetPlayerDisplayName(provider).value_or("");
    // The token follows with the signature.
    EndWaiting();
}

void SingleSignOnServiceHandler::OnAuthenticationFailed(SingleSignOnProvider provider, const SingleSignOnError& error)
{
    // The request goes on: the blocker stays up and the caller hears nothing of the failed silent
    // attempt.
    if (error.ErrorCode == SingleSignOnErrorCode::SilentSignInNotPossible) {
        Authenticate(provider, /*force=*/true);
        return;
    }
    if (error.ErrorCode == SingleSignOnErrorCode::Cancelled) {
        _disableSso = true;
        // Stored, so that the cancellation is still known after a restart. The caller gets the
        // error all the same.
        PlayerPrefsHelper::SetBool(SsoLoginCanceledKey, true);
    }
    Fail(error.Message);
}

void SingleSignOnServiceHandler::OnVerificationSignatureSuccess(SingleSignOnProvider provider)
{
    const auto signature = _service.GetVerificationSignature<SingleSignOnVerificationSignaturePlayGames>(provider);
    if (!signature) {
        Fail("The sign-in gave no Play Games token.");
        return;
    }
    EndWaiting();
    // Copies, because the callback may disconnect or start the next request.
    const AuthToken token = AuthToken::CreateGooglePlayToken(signature->Token);
    const TokenCallback callback = _tokenReceivedCallback;
    _authToken = token;
    callback(token);
}

void SingleSignOnServiceHandler::OnVerificationSignatureFailed(SingleSignOnProvider, const SingleSignOnError& error)
{
    Fail(error.Message);
}

void SingleSignOnServiceHandler::OnSignedOut(SingleSignOnProvider)
{
    _authToken.reset();
    _authInProgress = false;
}

void SingleSignOnServiceHandler::Authenticate(SingleSignOnProvider provider, bool force)
{
    _service.Authenticate({.Provider = provider, .Force = force, .RequestSignature = true});
}

void SingleSignOnServiceHandler::EndWaiting()
{
    _hub.Publish(ShowInteractionBlockerMessage{.Show = false});
    _authInProgress = false;
}

void SingleSignOnServiceHandler::Fail(const std::string& message)
{
    // Comes before the callback, which may then start a new request; with _authInProgress still
    // set, that request would be ignored.
    EndWaiting();
    // A copy, since a new request from within the callback replaces _errorCallback while it runs.
    const ErrorCallback callback = _errorCallback;
    callback(message);
}

} // namespace Zavrinto::Game
