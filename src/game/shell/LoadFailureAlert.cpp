/*
 * Logs why a load failed, then publishes an alert with a generic localized text, whose button asks
 * the application service to reload and gives an error as the reason.
 */
#include "game/shell/LoadFailureAlert.h"

#include "game/integration/localization/Loca.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/ui/alerts/AlertMessages.h"
#include "modules/application/IApplicationService.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

void LoadFailureAlert::Show(const std::string& reason)
{
    Core::CoreLogger::Error(LoggerGame::Game_Error, reason);
    _messageHubService->Publish(AlertMessages::ShowErrorMessage{
        .MessageText = Loca::GetText(LocaKeys::Base::ErrorMessage::GenericNonCriticalError),
        .ButtonText = Loca::GetText(LocaKeys::Base::Generic::Reload),
        .ButtonAction = {this, &LoadFailureAlert::Reload},
    });
}

void LoadFailureAlert::Reload()
{
    // Bound to the alert's button, so showing the alert reloads nothing by itself.
    _applicationService->Reload(Modules::ReconnectReason::Error);
}

} // namespace Zavrinto::Game
