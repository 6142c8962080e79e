#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "game/features/save/ISaveGameStateService.h"
#include "modules/application/EngineApplicationStateMessages.h"

#include <filesystem>
#include <optional>

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class GameStateDtoConverter;
class GameStateModel;
class ICityService;
class IManagerService;
class INetworkGateway;

/// Keeps the game state in one file of the player's folder. The main context owns it. Each start takes the actions
/// that the file holds unsent back into the gateway, and once the startup answer is in, the file no longer holds them.
class SaveGameStateService final : public ISaveGameStateService,
                                   public Engine::Owner,
                                   public Engine::IInitializable,
                                   public Engine::IDisposable {
public:
    static constexpr char ChecksumKey[] = "GAMESTATE";

    SaveGameStateService(Core::IMessageHubService& hub, GameStateModel& model, const GameStateDtoConverter& converter,
                         INetworkGateway& gateway, ICityService& cities, IManagerService& managers);

    static std::filesystem::path FilePath();

    void Initialize() override;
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
    /// Replaces the actions of the file with the gateway's, and leaves the rest of it as it is.
    void SaveUnsentActions();

    Core::IMessageHubService& _hub;
    GameStateModel& _model;
    const GameStateDtoConverter& _converter;
    INetworkGateway& _gateway;
    ICityService& _cities;
    IManagerService& _managers;
    /// Until the startup answer: the file still holds the actions that this start took from it.
    bool _holdsRestoredActions = false;
};

} // namespace Zavrinto::Game
