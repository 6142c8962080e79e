#pragma once

#include "engine/routines/Routine.h"
#include "game/features/FeaturesFwd.h"
#include "game/features/city/view/CityShowState.h"

namespace Zavrinto::Game {

class IQuarterService;
struct GameStateChartModel;

/// Celebrates the pending completed quarter on the map, once, and then grants its reward.
class CompletedQuarterOnCityCityState final : public CityShowState {
public:
    explicit CompletedQuarterOnCityCityState(Engine::Container& container) : _container(container) {}

private:
    void OnEntry() override;
    void OnDoActivity() override;
    Engine::Routine ShowCompletion(QuarterPtr quarter);

    Engine::Container& _container;
    Engine::Inject<GameStateChartModel> _gameStateChartModel;
    Engine::Inject<IQuarterService> _quarterService;
    QuarterPtr _quarter;
};

} // namespace Zavrinto::Game
