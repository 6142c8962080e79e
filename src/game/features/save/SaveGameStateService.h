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

/// Keeps the game state in one file of the player's folder. The main context owns it.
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
    void DeleteState() override;

    static std::optional<std::string> GetCachedData();
    static void SaveRawData(std::string_view bytes, std::string checksum);

private:
    void OnPause(const Modules::EngineApplicationStateMessages::OnPauseMessage& message);
    void Restore(const std::string& bytes);

    Core::IMessageHubService& _hub;
    GameStateModel& _model;
    const GameStateDtoConverter& _converter;
    INetworkGateway& _gateway;
    ICityService& _cities;
    IManagerService& _managers;
};

} // namespace Zavrinto::Game
