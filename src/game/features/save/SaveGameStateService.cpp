#include "game/features/save/SaveGameStateService.h"

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/city/ICityService.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/IManagerService.h"
#include "game/features/save/GameStateModel.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/network/INetworkGateway.h"
#include "game/network/converters/GameStateDtoConverter.h"
#include "game/network/wire/WireMessage.h"
#include "game/shell/DPL.h"
#include "modules/clock/IDateTimeProvider.h"
#include "schema/gamestate.pb.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

using namespace Engine;
using Core::CoreLogger;
using Modules::EngineApplicationStateMessages;

SaveGameStateService::SaveGameStateService(Core::IMessageHubService& hub, GameStateModel& model,
                                           const GameStateDtoConverter& converter, INetworkGateway& gateway,
                                           ICityService& cities, IManagerService& managers)
    : _hub(hub), _model(model), _converter(converter), _gateway(gateway), _cities(cities), _managers(managers)
{}

std::filesystem::path SaveGameStateService::FilePath()
{
    return Files::PersistentDataPath() / "gamestate.data";
}

void SaveGameStateService::Initialize()
{
    _hub.Subscribe(this, &SaveGameStateService::OnPause);
    _hub.Subscribe<EngineApplicationStateMessages::OnQuitMessage>(this, &SaveGameStateService::SaveState);
}

void SaveGameStateService::Dispose()
{
    _hub.UnsubscribeAll(this);
}

void SaveGameStateService::OnPause(const EngineApplicationStateMessages::OnPauseMessage& message)
{
    if (message.PauseStatus)
        SaveState();
}

void SaveGameStateService::SaveState()
{
    _model.SavedGameState = GameStateVO{
        .LastUpdate = DPL::DateTimeProvider().UtcNow(),
        .Cities = DPL::CitiesDataProvider().GetAllCities(),
        .Managers = DPL::ManagerDataProvider().GetManagers().Values(),
        .UnprocessedIdleActions = _gateway.UnprocessedIdleActions(),
    };
    SaveRawData(GameStateDtoConverter::Convert(*_model.SavedGameState).SerializeAsString(), "");
}

bool SaveGameStateService::RestoreState()
{
    try {
        if (const auto bytes = GetCachedData()) {
            Restore(*bytes);
            return true;
        }
        CoreLogger::Error(LoggerGame::Game_Restore_State, "There was no cached data for game state.");
    } catch (const std::exception& error) {
        CoreLogger::ErrorFormat(LoggerGame::Game_Restore_State, {},
                                "Error when trying to parse stored game state ({0}).", error.what());
    }
    _model.SavedGameState.reset();
    return false;
}

void SaveGameStateService::Restore(const std::string& bytes)
{
    const GameStateVO state = _converter.Convert(Wire::Parse<GameStateDTO>(bytes));
    _model.SavedGameState = state;

    for (const CityPtr& city : state.Cities)
        _cities.UpdateCity(city);
    _managers.UpdateManagers(state.Managers);
    _gateway.SetUnprocessedIdleActions(state.UnprocessedIdleActions);
    _hub.Publish(SaveSystemMessages::SaveStateRestoredMessage{});
}

void SaveGameStateService::DeleteState()
{
    Files::Delete(FilePath());
    Preferences::DeleteKey(ChecksumKey);
}

std::optional<std::string> SaveGameStateService::GetCachedData()
{
    return Files::Read(FilePath());
}

void SaveGameStateService::SaveRawData(std::string_view bytes, std::string checksum)
{
    Files::WriteAtomically(FilePath(), bytes);
    Preferences::SetString(ChecksumKey, std::move(checksum));
    Preferences::Save();
}

} // namespace Zavrinto::Game
