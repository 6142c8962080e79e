/*
 * Turns an error code from the server's answer into an alert whose button reloads the game.
 * `Handle` lets the caller's override deal with the error first and then chooses by code;
 * `ShowErrorToPlayerAndReload` logs and builds the text, and `ShowAlert` publishes it. Nothing
 * reloads until the button's action runs.
 */
#include "game/network/GameExceptionService.h"

#include "game/integration/localization/Loca.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/network/wire/WireEnum.h"
#include "game/ui/alerts/AlertMessages.h"
#include "schema/communication.pb.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

using Core::CoreLogger;
using Modules::ReconnectReason;

bool GameExceptionService::Handle(const HttpCallWrapper& wrapper, ErrorType type, const std::string& message,
                                  const std::string& stackTrace)
{
    bool handled = false;
    wrapper.Overrides.OnGameError(type, handled);
    if (handled)
        return true;

    const std::string& path = wrapper.Call->Destination;
    switch (type) {
    // No alert here: the gateway passes on only codes other than `NONE`, so this case just logs.
    case NONE:
        CoreLogger::Error(
            LoggerGame::Game_Network,
            "The none error should actually never be handled by the error handler. Please check why this was handled.");
        return true;
    case CLIENT_OUT_OF_DATE:
        ShowAlert("You client is out of date. Please update in the store." + path, ReconnectReason::ClientOutOfDate);
        return true;
    case INVALID_SERVER_STATE:
    case NOT_ALLOWED:
    case NOT_FOUND:
    case NOT_FINISHED:
    case NOT_ENOUGH_RESOURCES:
    case NOT_ENOUGH_STORAGE:
    case REQUIREMENT_NOT_MET: ShowErrorToPlayerAndReload(path, type, message, stackTrace); return true;
    // Looks the same to the player as the codes above; the false only makes the gateway log the
    // call once more as not handled.
    default: ShowErrorToPlayerAndReload(path, type, message, stackTrace); return false;
    }
}

void GameExceptionService::ShowErrorToPlayerAndReload(const std::string& path, ErrorType type,
                                                      const std::string& message, const std::string& stackTrace)
{
    std::string text =
        Engine::Format("An Error happened for call: '{0}' ErrorType: '{1}'", path, Wire::MemberName(type));
    // Logged before the lines below are added, and with the whole stack trace, while the alert
    // only points to the console for it.
    CoreLogger::Error(LoggerGame::Game_Network, text + " ErrorMessage: '" + message + "' StackTrace:\n" + stackTrace);

    if (!message.empty())
        text += "\nMessage: '" + message + "'";
    if (!stackTrace.empty())
        text += "\n>> See console for full stack trace! <<";
    ShowAlert(std::move(text), ReconnectReason::Error);
}

void GameExceptionService::ShowAlert(std::string text, ReconnectReason reason)
{
    _hub.Publish(AlertMessages::ShowErrorMessage{
        .MessageText = std::move(text),
        .ButtonText = Loca::GetText(LocaKeys::Base::Generic::Reload),
        .ButtonAction = {this, [this, reason] { _application.Reload(reason); }},
    });
}

} // namespace Zavrinto::Game
