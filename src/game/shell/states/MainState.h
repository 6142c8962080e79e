#pragma once

#include "engine/container/Inject.h"
#include "game/integration/state_chart/GameStates.h"

namespace Zavrinto::Game {

class IPerformanceTrackingService;
class StateFactory;

/// Play: the city scene and the quarter scene take turns, and are never loaded together.
class MainState final : public ANestedStateChartState {
public:
    void SetupStateChart(Core::IStateChartEditor& editor) override;

private:
    void OnEntry() override;

    Engine::Inject<StateFactory> _stateFactory;
    Engine::Inject<IPerformanceTrackingService> _performanceTrackingService;
};

} // namespace Zavrinto::Game
