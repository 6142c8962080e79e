/*
 * Publishes an alert with the state's message on entry and ties its button to the virtual Retry,
 * which by default sends the session chart back to the start of the login.
 */
#include "game/network/session/FailureStates.h"

#include "game/integration/localization/Loca.h"
#include "game/network/session/NetworkStateChart.h"
#include "game/network/session/NetworkStateEvents.h"
#include "game/ui/alerts/AlertMessages.h"
#include "modules/application/IApplicationService.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

namespace Network {

void ALoginFailedState::OnEntry()
{
    // Naming the base method still calls the override of a subclass, because Retry is virtual.
    _hub->Publish(AlertMessages::ShowErrorMessage{
        .MessageText = _message,
        .ButtonText = Loca::GetText(LocaKeys::Base::Generic::Retry),
        .ButtonAction = {this, &ALoginFailedState::Retry},
    });
}

void ALoginFailedState::Retry()
{
    _chart->TriggerEvent(NetworkStateEvents::TryToAuthenticateEvent);
}

void ZavrintoAccountLoginFailedState::Retry()
{
    // Reloads the application instead of triggering TryToAuthenticateEvent, so the login is not
    // simply repeated inside the running chart.
    _application->Reload(Modules::ReconnectReason::Error);
}

} // namespace Network

} // namespace Zavrinto::Game
