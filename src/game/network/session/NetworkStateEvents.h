/*
 * Defines the events that the session states trigger and that SessionState wires to transitions.
 * As inline static members they are one object each for the whole program, so the source file that
 * triggers an event and the one that wires it use the same object. They also live long enough for
 * button callbacks to hold them by reference.
 */
#pragma once

#include "zavcore/state_chart/StateChartFactory.h"

namespace Zavrinto::Game {

/// What moves the session chart on.
struct NetworkStateEvents {
    using Factory = Core::StateChartFactory;

    // Sent by the button of a failure alert; leads back to InitSessionState.
    inline static const auto TryToAuthenticateEvent = Factory::CreateEvent("TryToAuthenticate");
    // Ends the nested session chart, and is wired on the general failed state alone.
    inline static const auto CancelAuthenticateEvent = Factory::CreateEvent("CancelAuthenticate");
    inline static const auto StartupRequestSuccessEvent = Factory::CreateEvent("StartupRequestSuccessEvent");
    inline static const auto StartupRequestFailedEvent = Factory::CreateEvent("StartupRequestFailedEvent");
    inline static const auto GameDesignRequestSuccessEvent = Factory::CreateEvent("GameDesignRequestSuccessEvent");
    inline static const auto GameDesignRequestFailedEvent = Factory::CreateEvent("GameDesignRequestFailedEvent");
    // The general failure: accepted while authenticating, during a social login and while
    // connecting accounts.
    inline static const auto AuthenticationFailedEvent = Factory::CreateEvent("AuthenticationFailedEvent");
    inline static const auto AccountBannedEvent = Factory::CreateEvent("AccountBannedEvent");
    inline static const auto AuthenticationWithZavrintoAccountFailedEvent =
        Factory::CreateEvent("AuthenticationWithZavrintoAccountFailedEvent ");
    // Leads to a guest registration, while the variant for a saved master token below leads to a
    // failure alert, so that no new account is made over a stored one.
    inline static const auto SocialLoginFailedEvent = Factory::CreateEvent("SocialLoginFailedEvent");
    inline static const auto SocialLoginFailedWithSavedMasterTokenEvent =
        Factory::CreateEvent("SocialLoginFailedWithSavedMasterTokenEvent");
    inline static const auto RegistrationFailedEvent = Factory::CreateEvent("RegistrationFailedEvent");
    // The player's answers to an account conflict.
    inline static const auto ChooseLocalAccountEvent = Factory::CreateEvent("ChooseLocalAccountEvent");
    inline static const auto ChooseRemoteAccountEvent = Factory::CreateEvent("ChooseRemoteAccountEvent");
    inline static const auto StompConnectedEvent = Factory::CreateEvent("StompConnectedEvent");
    inline static const auto StompDisconnectedEvent = Factory::CreateEvent("StompDisconnectedEvent");
    inline static const auto StompErrorEvent = Factory::CreateEvent("StompErrorEvent");
    // Wired for the login with stored credentials, where it ends in the same state as
    // AuthenticationFailedEvent.
    inline static const auto BackendNotAvailableEvent = Factory::CreateEvent("BackendNotAvailableEvent");
};

} // namespace Zavrinto::Game
