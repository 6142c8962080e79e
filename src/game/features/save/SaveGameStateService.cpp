/*
 * Moves the game state between the live models, the gateway's list of unprocessed actions and one
 * local file. A whole save on pause, quit or reload takes a snapshot of everything, while Tick
 * compares the gateway's list with the file in between and replaces only the actions. Every
 * successful write ends in SetWritten, which records what the file now holds, and the next
 * comparison rests on that record. Initialize puts saved actions back into the gateway, and the
 * first startup answer after that rewrites the file from what the gateway still holds.
 */
#include "game/features/save/SaveGameStateService.h"

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/city/ICityService.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/IManagerService.h"
#include "game/features/save/GameStateModel.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/network/INetworkGateway.h"
#include "game/network/NetworkMessages.h"
#include "game/network/converters/GameStateDtoConverter.h"
#include "game/network/converters/NetworkCallDtoConverter.h"
#include "game/network/wire/WireMessage.h"
#include "game/shell/DPL.h"
#include "modules/application/ApplicationMessages.h"
#include "modules/clock/IDateTimeProvider.h"
#include "schema/gamestate.pb.h"
#include "zavcore/message_hub/IMessageHubService.h"

#include <stdexcept>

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
    // SaveState takes no message, so the type has to be named here, whereas OnPause names it in
    // its parameter.
    _hub.Subscribe<EngineApplicationStateMessages::OnQuitMessage>(this, &SaveGameStateService::SaveState);
    // The start after a reload reads the file too, which must not offer it actions that the server has had since.
    _hub.Subscribe<Modules::ApplicationMessages::OnReload>(this, &SaveGameStateService::SaveState);
    _hub.Subscribe<NetworkMessages::StartupRequestSuccessMessage>(this, &SaveGameStateService::OnStartup);
    // Before anything can save, so that a quit during the login keeps them.
    RestoreUnsentActions();
}

void SaveGameStateService::Tick()
{
    const double now = Time::RealtimeSinceStartup();
    // Asked before the spacing is checked, because the call also notes when each action was first
    // seen. Skipping it during the pause would start those clocks late.
    if (!IsWriteOfActionsDue(now))
        return;
    // An action undone on a refusal must not come back at the next start, so the file loses it without a pause.
    const bool withdrawn = _gateway.WithdrawnIdleActions() != _withdrawnWhenWritten;
    // With the last write at 10.0, an action that falls due at 10.4 waits until 11.0, while a
    // withdrawn one is written at once. The first write of a run has nothing to wait for.
    if (!withdrawn && _lastWrite && now - *_lastWrite < SecondsBetweenWrites)
        return;

    // Set before the attempt, so that a failed write counts for the spacing as well.
    _lastWrite = now;
    TrySaveUnsentActions();
}

void SaveGameStateService::TrySaveUnsentActions()
{
    try {
        SaveUnsentActions();
        _writeFailed = false;
    } catch (const std::exception& error) {
        // Tried again after the pause; said once until a write succeeds.
        if (!std::exchange(_writeFailed, true))
            CoreLogger::ErrorFormat(LoggerGame::Game_Restore_State, {},
                                    "The actions that wait for the server cannot be saved ({0}).", error.what());
    }
}

bool SaveGameStateService::IsWriteOfActionsDue(double now)
{
    const Calls& calls = _gateway.UnprocessedIdleActions();
    // Compares the pointers in order, so it holds only for the same calls in the same sequence. A
    // mere change of order goes on to the sets below, which find nothing to write.
    if (calls == _written) {
        _unwritten.clear();
        return false;
    }

    // A player offline may have made thousands, so each frame looks at each of them once.
    std::unordered_set<const NetworkCall*> current;
    bool due = false;
    for (const auto& call : calls) {
        current.insert(call.get());
        if (_writtenSet.contains(call.get()))
            continue;
        // A call that is already known keeps its first time. Seen first at 5.0, it is not due at
        // 5.6 and is due from 6.0 on. The loop does not stop at the first due call, so that later
        // ones get their time noted too.
        const auto [seen, isNew] = _unwritten.try_emplace(call, now);
        due |= !isNew && now - seen->second >= SecondsBeforeWriting;
    }
    // Forgets calls that have left the gateway or reached the file. One that is answered within
    // the second goes here without having cost a write, and the map no longer keeps it alive.
    std::erase_if(_unwritten, [&](const auto& entry) {
        return !current.contains(entry.first.get()) || _writtenSet.contains(entry.first.get());
    });
    // The file holds one that has been answered or undone since.
    return due || std::ranges::any_of(_written, [&](const auto& call) { return !current.contains(call.get()); });
}

// To be called once the file and the list agree, after a write or a read. The set holds bare
// pointers into _written, so it is rebuilt whenever that list is replaced.
void SaveGameStateService::SetWritten(Calls calls)
{
    _withdrawnWhenWritten = _gateway.WithdrawnIdleActions();
    _written = std::move(calls);
    _writtenSet.clear();
    for (const auto& call : _written)
        _writtenSet.insert(call.get());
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
    // Reached only when the write did not throw, so a failure leaves the record of the file's
    // contents as it was.
    SetWritten(_model.SavedGameState->UnprocessedIdleActions);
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
    // Restore fills the model before it updates the services, so a throw in between would leave a
    // state behind. Without this reset, StartedFromRestoredState would answer true after a failed
    // restore.
    _model.SavedGameState.reset();
    return false;
}

void SaveGameStateService::Restore(const std::string& bytes)
{
    // Parsing and converting finish before anything is changed, so a file that fails in either
    // leaves the cities, the managers and the gateway untouched.
    const GameStateVO state = _converter.Convert(Wire::Parse<GameStateDTO>(bytes));
    _model.SavedGameState = state;

    for (const CityPtr& city : state.Cities)
        _cities.UpdateCity(city);
    _managers.UpdateManagers(state.Managers);
    _gateway.SetUnprocessedIdleActions(state.UnprocessedIdleActions);
    // Published last, so that listeners find the cities, the managers and the unprocessed actions
    // already in place.
    _hub.Publish(SaveSystemMessages::SaveStateRestoredMessage{});
}

std::size_t SaveGameStateService::RestoreUnsentActions()
{
    // A first start has no file, which is nothing to report.
    const auto bytes = GetCachedData();
    if (!bytes)
        return 0;

    GameStateDTO saved;
    try {
        Wire::ParseInto(saved, *bytes);
    } catch (const std::exception& error) {
        CoreLogger::ErrorFormat(LoggerGame::Game_Restore_State, {},
                                "The saved game cannot be read, so no unsent action comes back from it ({0}).",
                                error.what());
        return 0;
    }

    std::vector<INetworkGateway::CallPtr> calls;
    // Each entry has its own try block, so a bad one costs only itself: of three entries with an
    // unreadable second, the first and third are kept in their order.
    for (const NetworkCallDTO& entry : saved.unprocessedidleactions()) {
        try {
            calls.push_back(NetworkCallDtoConverter::Convert(entry));
        } catch (const std::exception& error) {
            CoreLogger::ErrorFormat(LoggerGame::Game_Restore_State, {},
                                    "An unsent action of the saved game is left out ({0}).", error.what());
        }
    }
    const auto unsynced = std::ranges::count_if(calls, [](const auto& call) { return call->SyncData.empty(); });
    if (unsynced > 0)
        CoreLogger::ErrorFormat(LoggerGame::Game_Restore_State, {},
                                "An older version saved {0} unsent actions without their sync data; they go without.",
                                unsynced);
    // With nothing to put back, the gateway's list stays as it is, and the flag stays unset, so
    // the startup answer causes no write.
    if (calls.empty())
        return 0;

    // The count and the record are both taken before the gateway's own calls are appended. Two
    // calls from the file and one already waiting make a list of three, but the answer is two, and
    // the third still counts as lacking from the file.
    const std::size_t restored = calls.size();
    SetWritten(calls);
    std::ranges::copy(_gateway.UnprocessedIdleActions(), std::back_inserter(calls));
    _gateway.SetUnprocessedIdleActions(std::move(calls));
    _holdsRestoredActions = true;
    return restored;
}

void SaveGameStateService::OnStartup()
{
    // The batch that carried them went ahead of the startup call, so what the gateway still holds is all that is
    // unsent.
    if (std::exchange(_holdsRestoredActions, false))
        TrySaveUnsentActions();
}

void SaveGameStateService::SaveUnsentActions()
{
    // The file is read again for each write, because its cities, managers and time must survive
    // while only the actions are replaced.
    const std::optional<std::string> cached = GetCachedData();
    // A file that is there but cannot be opened is left as it is, rather than replaced by the actions alone.
    if (!cached && Files::Exists(FilePath()))
        throw std::runtime_error("the saved game is there but cannot be opened");
    GameStateDTO saved;
    try {
        Wire::ParseInto(saved, cached.value_or(""));
    } catch (const std::exception& error) {
        // A failed parse can leave some fields filled, and these must not get into the new file.
        saved.Clear();
        CoreLogger::ErrorFormat(
            LoggerGame::Game_Restore_State, {},
            "The saved game cannot be read, and is written anew with only the unsent actions ({0}).", error.what());
    }
    saved.clear_unprocessedidleactions();
    // One list serves both the file and the record, so the two cannot differ.
    const Calls calls = _gateway.UnprocessedIdleActions();
    for (const INetworkGateway::CallPtr& call : calls)
        *saved.add_unprocessedidleactions() = NetworkCallDtoConverter::Convert(*call);
    SaveRawData(saved.SerializeAsString(), "");
    SetWritten(calls);
}

void SaveGameStateService::DeleteState()
{
    Files::Delete(FilePath());
    Preferences::DeleteKey(ChecksumKey);
    // The record is emptied with the file, so actions that the gateway still holds count as
    // unwritten again.
    SetWritten({});
}

// Empty both for a missing file and for one that cannot be opened, which is why SaveUnsentActions
// also asks whether the file exists.
std::optional<std::string> SaveGameStateService::GetCachedData()
{
    return Files::Read(FilePath());
}

void SaveGameStateService::SaveRawData(std::string_view bytes, std::string checksum)
{
    // The file goes first, so that a throw here leaves the preferences unchanged.
    Files::WriteAtomically(FilePath(), bytes);
    Preferences::SetString(ChecksumKey, std::move(checksum));
    Preferences::Save();
}

} // namespace Zavrinto::Game
