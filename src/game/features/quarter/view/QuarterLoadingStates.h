#pragma once

#include "game/shell/states/WorldLoadingState.h"

namespace Zavrinto::Game {

class CityGroupScenePositions;
class CityGroupViewConfigurationFactory;
class FocusQuarterPresenter;
class ICityService;
class IQuarterService;
struct CityGroupViewConfiguration;

/// Selects the first quarter for a new player, who has not come by way of the city map.
class QuarterInitialState final : public AActivityStateChartState {
    void OnDoActivity() override;
    const CityGroupViewConfiguration* FindLayout(const std::string& quarterId) const;

    Engine::Inject<ICityService> _cityService;
    Engine::Inject<IQuarterService> _quarterService;
    Engine::Inject<GameStateChartModel> _gameStateChartModel;
    Engine::Inject<CityGroupScenePositions> _scenePositions;
    Engine::Inject<CityGroupViewConfigurationFactory> _viewConfigurationFactory;
    Engine::Inject<LoadFailureAlert> _loadFailureAlert;
};

/// Draws the selected quarter.
class QuarterLoadingState final : public WorldLoadingState {
    void OnExit() override;
    void DrawWorld() override;
    std::vector<Engine::Routine> OpenPanels() override;

    Engine::Inject<FocusQuarterPresenter> _focusQuarterPresenter;
};

} // namespace Zavrinto::Game
