#pragma once

#include "engine/math/Geometry.h"
#include "game/features/FeaturesFwd.h"
#include "game/shell/states/WorldLoadingState.h"

namespace Zavrinto::Game {

class CityGroupPositionsRegistry;
class CityPropertyPresenter;
class CityQuarterPresenter;
class ICityService;
class IPropertyViewDataProvider;
class IQuarterViewDataProvider;

/// Draws the city map, and points the camera at where the player left off.
class CityLoadingState final : public WorldLoadingState {
    void OnEntry() override;
    void OnExit() override;
    void DrawWorld() override;
    std::vector<Engine::Routine> OpenPanels() override;
    void ShowCity();
    void ShowStreets();
    Engine::Vector3 CameraTarget() const;
    const QuarterDefinition* QuarterToLookAt() const;

    Engine::Inject<ICityService> _cityService;
    Engine::Inject<CityQuarterPresenter> _cityQuarterPresenter;
    Engine::Inject<CityPropertyPresenter> _cityPropertyPresenter;
    Engine::Inject<IQuarterViewDataProvider> _quarterViewDataProvider;
    Engine::Inject<IPropertyViewDataProvider> _propertyViewDataProvider;
    Engine::Inject<CityGroupPositionsRegistry> _positionsRegistry;
};

/// Shows the streets to every quarter within reach, without animation, for a chart that needs no more than that.
class LoadStreetsState final : public AActivityStateChartState {
    void OnDoActivity() override;

    Engine::Inject<CityGroupPositionsRegistry> _positionsRegistry;
};

} // namespace Zavrinto::Game
