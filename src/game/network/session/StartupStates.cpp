/*
 * Two states ask the server, for the design data and for the player's state, and a third restores
 * both from the client. A request state sends its call on entry and then waits; the gateway's
 * callbacks log a failure and turn the outcome into a chart event, which decides what comes next.
 * The startup request may carry a developer's options, taken from the cheat model. Both ways to
 * start announce themselves with the same hub message.
 */
#include "game/network/session/StartupStates.h"

#include "engine/core/EnumNames.h"
#include "game/design/IGameDefinitionService.h"
#include "game/features/cheats/CheatModel.h"
#include "game/features/save/ISaveGameStateService.h"
#include "game/features/tutorial/TutorialKeys.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/network/INetworkGateway.h"
#include "game/network/NetworkModel.h"
#include "game/network/session/NetworkStateChart.h"
#include "game/network/session/NetworkStateEvents.h"
#include "game/network/wire/RequestMapping.h"
#include "game/ui/alerts/AlertMessages.h"
#include "schema/gamedesign.pb.h"
#include "schema/modules/cheat.pb.h"
#include "schema/startup.pb.h"
#include "zavcore/feature_flags/IABCohortModel.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

namespace Network {
namespace {

using Events = NetworkStateEvents;

/// The game cannot start on half an answer, and a retry makes a call of its own.
RequestOverrides FailAsAWhole(const Engine::Callback<const std::string&>& onError, Engine::Owner* state)
{
    // An HTTP error and a missing reply end in the same handler, so a state has a single way to
    // fail. The response that comes with an HTTP error is ignored and its text passed on.
    return {
        .OnHttpError = {state, [onError](const std::string& error, const Core::HttpResponse&) { onError(error); }},
        .OnNoReply = onError,
        .DropOnHttpError = true,
        .FailWhenHandlerThrows = true,
    };
}

} // namespace

void RequestGameDesignDataState::OnEntry()
{
    _chart->SetCurrentNetworkStatus(NetworkStatus::WaitingForStartup);

    GameDesignRequest request;
    // The checksum tells the server which design data the client already holds, so that it can
    // confirm the cache.
    request.set_checksum(_definitions->GetCachedChecksum());
    _gateway->Request(RequestMapping::Gamedesign(request), {this, &RequestGameDesignDataState::OnSuccess},
                      FailAsAWhole({this, &RequestGameDesignDataState::OnError}, this));
}

void RequestGameDesignDataState::OnSuccess()
{
    _chart->TriggerEvent(Events::GameDesignRequestSuccessEvent);
}

void RequestGameDesignDataState::OnError(const std::string& error)
{
    Core::CoreLogger::Error(LoggerGame::Game_LoginFlow, "GameDesignResponse failed " + error);
    _chart->TriggerEvent(Events::GameDesignRequestFailedEvent);
}

void RequestStartupState::OnEntry()
{
    _chart->SetCurrentNetworkStatus(NetworkStatus::WaitingForStartup);

    StartupRequest request;
    // The names must be in before TakeStartOptions copies the request, or a developer's startup
    // would go out without them.
    for (const std::string& name : _cohorts->ActiveAbTests())
        request.add_ab_test_names(name);
    if (auto prepared = TakeStartOptions(request)) {
        // Both calls are answered with a StartupResponse, so the same handlers serve either way.
        _gateway->Request(RequestMapping::DevCheatStartup(*prepared), {this, &RequestStartupState::OnSuccess},
                          FailAsAWhole({this, &RequestStartupState::OnError}, this));
        return;
    }
    _gateway->Request(RequestMapping::Startup(request), {this, &RequestStartupState::OnSuccess},
                      FailAsAWhole({this, &RequestStartupState::OnError}, this));
}

/// A developer's start options go with one startup only, so that a later one does not prepare the player again.
std::optional<CheatStartupRequest> RequestStartupState::TakeStartOptions(const StartupRequest& startup)
{
    CheatModel* cheats = _cheats.TryGet();
    std::optional<std::string>& preset = CheatModel::PlayerPreset();
    // Without a cheat model the startup is an ordinary one, and a preset that was set stays set. A
    // level counts as soon as it has a value, even 0.
    if (!cheats || (!cheats->InitialPlayerLevel && !cheats->SkipTutorial && !preset))
        return std::nullopt;

    CheatStartupRequest request;
    *request.mutable_startup_request() = startup;
    // A level that was not chosen goes out as 0, just as a chosen 0 would.
    request.set_initial_level(cheats->InitialPlayerLevel.value_or(0));
    request.set_preset_definition_id(preset.value_or(""));
    if (cheats->SkipTutorial) {
        for (const TutorialKeys key : Engine::EnumValues<TutorialKeys>()) {
            if (key != TutorialKeys::None)
                request.add_skip_tutorial(Engine::EnumName(key));
        }
    }
    // The options are cleared while the request is built, not when the answer arrives. The preset
    // is a reference to the cheat model's own value, so this reset is seen wherever that is read.
    cheats->InitialPlayerLevel.reset();
    cheats->SkipTutorial = false;
    preset.reset();
    return request;
}

void RequestStartupState::OnSuccess()
{
    // Set before the message and the event, so that whoever handles them already finds the game
    // connected.
    _networkModel->SetConnectedToServer(true);
    _hub->Publish(NetworkMessages::StartupRequestSuccessMessage{});
    _chart->TriggerEvent(Events::StartupRequestSuccessEvent);
}

void RequestStartupState::OnError(const std::string& error)
{
    Core::CoreLogger::Error(LoggerGame::Game_LoginFlow, "StartupResponse failed " + error);
    _chart->TriggerEvent(Events::StartupRequestFailedEvent);
}

void RestoreOfflineGameState::OnDoActivity()
{
    // The saved game is read only once the definitions are back; if they fail, RestoreState is not
    // called.
    if (_definitions->RestoreGameDefinitions() && _saveService->RestoreState()) {
        _hub->Publish(NetworkMessages::StartupRequestSuccessMessage{});
        Complete();
        return;
    }
    // Complete() is not called on this path. Pressing the button triggers the event that leads
    // back to authentication.
    _hub->Publish(AlertMessages::ShowErrorMessage{
        .MessageText = "Failure when trying to restore game state from client.",
        .ButtonText = Loca::GetText(LocaKeys::Base::Generic::Retry),
        .ButtonAction = {this, [this] { _chart->TriggerEvent(Events::TryToAuthenticateEvent); }},
    });
}

} // namespace Network

} // namespace Zavrinto::Game
