#pragma once

#include "engine/routines/Routine.h"
#include "game/features/city/view/CityShowState.h"

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class CityQuarterPresenter;
struct CityStateChartModel;
struct GameStateChartModel;
struct TweenConfigurationCatalogue;

/// Shows the decorations and construction sites of the selected quarter arriving on the map, before it is entered.
class BuildQuarterOnCityState final : public CityShowState {
    void OnDoActivity() override;
    Engine::Routine ShowConstruction();

    Engine::Inject<CityQuarterPresenter> _cityQuarterPresenter;
    Engine::Inject<GameStateChartModel> _gameStateChartModel;
    Engine::Inject<CityStateChartModel> _cityStateChartModel;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<TweenConfigurationCatalogue> _tweens;
};

} // namespace Zavrinto::Game
