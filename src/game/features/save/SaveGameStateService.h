#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "game/features/save/ISaveGameStateService.h"
#include "modules/application/EngineApplicationStateMessages.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class GameStateDtoConverter;
class GameStateModel;
class ICityService;
class IManagerService;
class INetworkGateway;
struct NetworkCall;

/// Keeps the game state in one file of the player's folder. The main context owns it. Each start takes the actions
/// that the file holds unsent back into the gateway, and once the startup answer is in, the file no longer holds them.
/// Between the whole saves, the actions that wait for the server are written into the file as they pile up.
class SaveGameStateService final : public ISaveGameStateService,
                                   public Engine::Owner,
                                   public Engine::IInitializable,
                                   public Engine::ITickable,
                                   public Engine::IDisposable {
public:
    static constexpr char ChecksumKey[] = "GAMESTATE";
    /// How long an action waits for its answer before the file takes it: a line that answers sooner costs no write.
    static constexpr double SecondsBeforeWriting = 1;
    /// Writes of the waiting actions are at least this far apart.
    static constexpr double SecondsBetweenWrites = 1;

    SaveGameStateService(Core::IMessageHubService& hub, GameStateModel& model, const GameStateDtoConverter& converter,
                         INetworkGateway& gateway, ICityService& cities, IManagerService& managers);

    static std::filesystem::path FilePath();

    void Initialize() override;
    void Tick() override;
    void Dispose() override;
    /// Throws when the file cannot be written, and then leaves the old one.
    void SaveState() override;
    bool RestoreState() override;
    std::size_t RestoreUnsentActions() override;
    void DeleteState() override;

    static std::optional<std::string> GetCachedData();
    static void SaveRawData(std::string_view bytes, std::string checksum);

private:
    void OnPause(const Modules::EngineApplicationStateMessages::OnPauseMessage& message);
    void OnStartup();
    void Restore(const std::string& bytes);
    /// Replaces the actions of the file with the gateway's, and leaves the rest of it as it is. A damaged file is
    /// written anew with only the actions; one that cannot be opened throws and is left alone.
    void SaveUnsentActions();
    /// The same, with a failure logged once until a write succeeds.
    void TrySaveUnsentActions();
    /// Whether the file lacks an action that has waited long enough, or holds one that has gone since.
    bool IsWriteOfActionsDue(double now);

    using Calls = std::vector<std::shared_ptr<const NetworkCall>>;
    void SetWritten(Calls calls);

    Core::IMessageHubService& _hub;
    GameStateModel& _model;
    const GameStateDtoConverter& _converter;
    INetworkGateway& _gateway;
    ICityService& _cities;
    IManagerService& _managers;
    /// Until the startup answer: the file still holds the actions that this start took from it.
    bool _holdsRestoredActions = false;
    /// The actions that the file holds, as this run last wrote or read them; they stay alive here, so their addresses
    /// name them.
    Calls _written;
    std::unordered_set<const NetworkCall*> _writtenSet;
    /// The gateway's actions that the file lacks, with the time at which each was first seen.
    std::unordered_map<std::shared_ptr<const NetworkCall>, double> _unwritten;
    std::optional<double> _lastWrite;
    /// The gateway's count of withdrawn actions when the file was last written or read.
    int _withdrawnWhenWritten = 0;
    bool _writeFailed = false;
};

} // namespace Zavrinto::Game
