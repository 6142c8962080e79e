#pragma once

#include "engine/container/Inject.h"
#include "game/integration/state_chart/GameStates.h"

namespace Zavrinto::Game {

class StateFactory;

/// Everything between the main scene's start and the first world scene.
class BootState final : public ANestedStateChartState {
public:
    void SetupStateChart(Core::IStateChartEditor& editor) override;

private:
    Engine::Inject<StateFactory> _stateFactory;
};

} // namespace Zavrinto::Game
