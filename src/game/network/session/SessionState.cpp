/*
 * Wires the login states into one graph, from the first attempt to the push socket. Stored
 * credentials and social sign-in run in parallel and meet at a join; a choice then looks at which
 * of session, social token and saved master token exist and picks the way on. The ways to a
 * session meet in the authenticated state, followed by design data, startup data and the socket.
 * Failures go to alert states, from which a retry starts again at init. The guards ask the
 * services at the moment of the choice, so no result is handed from state to state.
 */
#include "game/network/session/SessionState.h"

#include "game/features/save/GameStateModel.h"
#include "game/integration/single_sign_on/ISingleSignOnServiceHandler.h"
#include "game/integration/state_chart/StateChartHelper.h"
#include "game/integration/state_chart/StateFactory.h"
#include "game/network/NetworkModel.h"
#include "game/network/session/FailureStates.h"
#include "game/network/session/LoginStates.h"
#include "game/network/session/NetworkStateEvents.h"
#include "game/network/session/SocialLoginStates.h"
#include "game/network/session/StartupStates.h"
#include "game/network/session/StompState.h"
#include "zavcore/portal/IPortalService.h"

namespace Zavrinto::Game {

namespace Network {

using Events = NetworkStateEvents;

// Creates the state through the factory and adds it to the chart under construction. A call adds a
// new instance, even for a class that is already in the chart.
template <class State>
Core::IStateChartStateEditor& SessionState::Add(Core::IStateChartEditor& editor)
{
    return StateChartHelper::AddState(_stateFactory->Create<State>(), editor);
}

void SessionState::SetupStateChart(Core::IStateChartEditor& editor)
{
    auto& init = Add<InitSessionState>(editor);
    auto& authenticate = Add<AuthenticateSessionState>(editor);
    auto& failed = Add<AuthenticateSessionFailedState>(editor);
    auto& banned = Add<AccountBannedState>(editor);
    auto& passwordRefused = Add<ZavrintoAccountLoginFailedState>(editor);
    auto& masterTokenRefused = Add<MasterTokenLoginFailedState>(editor);
    auto& requestSocialToken = Add<RequestSingleSignOnAuthTokenState>(editor);
    auto& afterLogin = editor.Choice("SessionAndSocialTokenChoice");
    auto& registerGuest = Add<RegisterState>(editor);
    auto& afterRegistration = editor.Choice("RegisterSuccessChoice");
    auto& connectAccount = Add<ConnectAccountState>(editor);
    auto& socialLogin = Add<TrySocialLoginState>(editor);
    // Same class and same transitions as socialLogin, but reached when the player picks the remote
    // account in connectAccount, where a session already exists.
    auto& remoteAccountLogin = Add<TrySocialLoginState>(editor);
    auto& keepLocalAccount = Add<ChooseLocalAccountState>(editor);
    auto& authenticated = Add<AuthenticationSuccessfulState>(editor);
    auto& requestDesign = Add<RequestGameDesignDataState>(editor);
    auto& requestStartup = Add<RequestStartupState>(editor);
    auto& socket = Add<StompState>(editor);
    auto& initial = editor.Initial();
    auto& fork = editor.Fork();
    auto& join = editor.Join();
    auto& ended = editor.Final();

    // The stored credentials and the social sign-in are tried side by side.
    initial.Transition().Target(init);
    init.Transition().Target(fork);
    fork.Transition().Target(authenticate);
    fork.Transition().Target(requestSocialToken);
    // The join needs both branches to complete. An event of authenticate, by contrast, leaves the
    // parallel part for a failure state without waiting for the social sign-in.
    authenticate.Transition().Target(join);
    requestSocialToken.Transition().Target(join);
    join.Transition().Target(afterLogin);
    authenticate.Event(Events::AuthenticationFailedEvent).Target(failed);
    authenticate.Event(Events::BackendNotAvailableEvent).Target(failed);
    authenticate.Event(Events::AccountBannedEvent).Target(banned);
    authenticate.Event(Events::AuthenticationWithZavrintoAccountFailedEvent).Target(passwordRefused);

    const auto when = [](auto& choice, Core::StateChartConditionDelegate guard, auto& target) {
        choice.Transition().Condition(std::move(guard)).Target(target);
    };
    // The five guards exclude one another and cover every combination, so exactly one applies and
    // their order is free. The saved master token counts just when both session and social token
    // are missing: there it separates a new player, who gets a guest account, from one whose
    // stored token was refused. Keep this property when adding a guard, or the choice may have no
    // way out.
    when(afterLogin, [this] { return HasNoSession() && HasNoSocialToken() && HasNoSavedMasterToken(); }, registerGuest);
    when(
        afterLogin, [this] { return HasNoSession() && HasNoSocialToken() && HasSavedMasterToken(); },
        masterTokenRefused);
    when(afterLogin, [this] { return HasSession() && HasNoSocialToken(); }, authenticated);
    when(afterLogin, [this] { return HasNoSession() && HasSocialToken(); }, socialLogin);
    when(afterLogin, [this] { return HasSession() && HasSocialToken(); }, connectAccount);

    // A social token can be present here after a refused social login: socialLogin fails, a guest
    // is registered, and connectAccount then tries to tie the token to the new account.
    registerGuest.Transition().Target(afterRegistration);
    registerGuest.Event(Events::RegistrationFailedEvent).Target(failed);
    when(afterRegistration, [this] { return HasSocialToken(); }, connectAccount);
    when(afterRegistration, [this] { return HasNoSocialToken(); }, authenticated);

    for (auto* login : {&socialLogin, &remoteAccountLogin}) {
        login->Transition().Target(authenticated);
        // Without a saved master token there is no stored account to protect, so a guest account
        // may be made.
        login->Event(Events::SocialLoginFailedEvent).Target(registerGuest);
        login->Event(Events::SocialLoginFailedWithSavedMasterTokenEvent).Target(masterTokenRefused);
        login->Event(Events::AccountBannedEvent).Target(banned);
        login->Event(Events::AuthenticationFailedEvent).Target(failed);
    }

    // Completing means that the accounts are connected, or that the player chose to go on after a
    // refused token. Both continue with the current session.
    connectAccount.Transition().Target(authenticated);
    connectAccount.Event(Events::AuthenticationFailedEvent).Target(failed);
    connectAccount.Event(Events::ChooseLocalAccountEvent).Target(keepLocalAccount);
    connectAccount.Event(Events::ChooseRemoteAccountEvent).Target(remoteAccountLogin);
    connectAccount.Event(Events::AccountBannedEvent).Target(banned);
    keepLocalAccount.Transition().Target(authenticated);

    authenticated.Transition().Target(requestDesign);
    // Startup is requested after the design data has arrived, and the socket opens after both.
    // These steps move on by events, not by completion.
    requestDesign.Event(Events::GameDesignRequestSuccessEvent).Target(requestStartup);
    requestDesign.Event(Events::GameDesignRequestFailedEvent).Target(failed);
    requestStartup.Event(Events::StartupRequestSuccessEvent).Target(socket);
    requestStartup.Event(Events::StartupRequestFailedEvent).Target(failed);

    // A retry goes to init and not to authenticate, so that the fork runs both branches again and
    // the join can be reached.
    for (auto* state : {&failed, &banned, &passwordRefused, &masterTokenRefused, &connectAccount})
        state->Event(Events::TryToAuthenticateEvent).Target(init);
    failed.Event(Events::CancelAuthenticateEvent).Target(ended);
}

bool SessionState::HasSession() const
{
    // A session object without an id does not count as a session.
    const Core::SessionInfoPtr session = _portal->CurrentSessionInfo();
    return session && !session->SessionId.empty();
}

bool SessionState::HasSocialToken() const
{
    return bool(_singleSignOn->GetAuthToken());
}

// Looks at the stored credentials of the selected server and not at the current session, so it
// also holds after that token has been refused.
bool SessionState::HasSavedMasterToken() const
{
    const auto credentials = _portal->LoadCredentials(_networkModel->SelectedServer().MasterUrl);
    return credentials && credentials->GetMasterLoginToken();
}

bool SessionState::OfflineStateAlreadyRestored() const
{
    return _gameState->StartedFromRestoredState();
}

} // namespace Network

} // namespace Zavrinto::Game
