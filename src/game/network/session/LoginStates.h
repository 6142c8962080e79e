#pragma once

#include "engine/routines/Routine.h"
#include "game/integration/state_chart/GameStates.h"
#include "game/network/session/SessionServices.h"
#include "zavcore/portal/PortalPayloads.h"

namespace Zavrinto::Game {

namespace Network {

/// Where every login attempt starts.
class InitSessionState final : public AStateChartState {};

/// Logs in with the stored credentials. Without any, or with a refused master token, it completes without a session.
class AuthenticateSessionState final : public AActivityStateChartState, private SessionServices {
private:
    void OnDoActivity() override;
    void OnExit() override;
    void OnLoginSuccess();
    void OnLoginError(Core::PortalErrorCode code, const std::string& error);
    Engine::Routine FailNextFrame();

    bool _loggedInWithMasterToken = false;
};

/// Asks for a social token, which stays with the sign-on handler. Completes whether or not it gets one.
class RequestSingleSignOnAuthTokenState final : public AActivityStateChartState, private SessionServices {
private:
    void OnDoActivity() override;
};

/// Makes a guest account.
class RegisterState final : public AActivityStateChartState, private SessionServices {
private:
    void OnDoActivity() override;
    void OnExit() override;
    void OnRegisterSuccess();
    void OnRegisterError();
};

/// Announces the session.
class AuthenticationSuccessfulState final : public AStateChartState, private SessionServices {
private:
    void OnEntry() override;
};

} // namespace Network

} // namespace Zavrinto::Game
