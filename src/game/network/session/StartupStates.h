#pragma once

#include "game/integration/state_chart/GameStates.h"
#include "game/network/session/SessionServices.h"

#include <optional>

class CheatStartupRequest;
class StartupRequest;

namespace Zavrinto::Core {
class IABCohortModel;
}

namespace Zavrinto::Game {

class CheatModel;
class IGameDefinitionService;
class ISaveGameStateService;

namespace Network {

/// Downloads the design data, or has the server confirm the cache.
class RequestGameDesignDataState final : public AStateChartState, private SessionServices {
private:
    void OnEntry() override;
    void OnSuccess();
    void OnError(const std::string& error);

    Engine::Inject<IGameDefinitionService> _definitions;
};

/// Fetches the player's whole state; with a developer's start options, after the server has prepared the player.
class RequestStartupState final : public AStateChartState, private SessionServices {
private:
    void OnEntry() override;
    std::optional<CheatStartupRequest> TakeStartOptions(const StartupRequest& startup);
    void OnSuccess();
    void OnError(const std::string& error);

    Engine::Inject<Core::IABCohortModel> _cohorts;
    Engine::Inject<CheatModel> _cheats;
};

/// Starts from the cached design data and the saved game, without a server. No chart has an offline start yet.
class RestoreOfflineGameState final : public AActivityStateChartState, private SessionServices {
private:
    void OnDoActivity() override;

    Engine::Inject<IGameDefinitionService> _definitions;
    Engine::Inject<ISaveGameStateService> _saveService;
};

/// Where an offline start would wait; only an event leaves it.
class WaitForReconnectState final : public AActivityStateChartState {};

} // namespace Network

} // namespace Zavrinto::Game
