/*
 * Gives four kinds of login failure a chart state of their own, so that the chart can route to
 * them separately. The concrete classes supply the message; the shared base shows it on entry and
 * handles the button.
 */
#pragma once

#include "game/integration/state_chart/GameStates.h"
#include "game/network/session/SessionServices.h"

namespace Zavrinto::Game {

namespace Network {

/// Base of the states in which a failed login waits for the player to press the button of its alert.
class ALoginFailedState : public AStateChartState, protected SessionServices {
protected:
    explicit ALoginFailedState(std::string message) : _message(std::move(message)) {}
    // Runs when the alert's button is pressed. An override must itself get the player out of the
    // state, since nothing else here does.
    virtual void Retry();

private:
    // Private, yet still called through the base class; subclasses vary the message and Retry, not
    // the alert.
    void OnEntry() override;

    std::string _message;
};

class AuthenticateSessionFailedState final : public ALoginFailedState {
public:
    AuthenticateSessionFailedState() : ALoginFailedState("Authenticate Session Failed") {}
};

class AccountBannedState final : public ALoginFailedState {
public:
    AccountBannedState() : ALoginFailedState("You are banned. Sorry.") {}
};

class MasterTokenLoginFailedState final : public ALoginFailedState {
public:
    MasterTokenLoginFailedState()
        : ALoginFailedState("Your master token login failed. Probably your session is invalid. Please try connecting "
                            "to your social account.")
    {}
};

class ZavrintoAccountLoginFailedState final : public ALoginFailedState {
public:
    ZavrintoAccountLoginFailedState()
        : ALoginFailedState("Zavrinto login failed. Please enter your password. (Sadly this is not yet possible)")
    {}

private:
    void Retry() override;
};

} // namespace Network

} // namespace Zavrinto::Game
