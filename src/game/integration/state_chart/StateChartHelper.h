#pragma once

#include "game/integration/state_chart/GameStates.h"

namespace Zavrinto::Game {

/// Adds state objects to a chart, which shares their ownership from then on.
struct StateChartHelper {
    static Core::IStateChartStateEditor& AddState(std::shared_ptr<AStateChartState> state,
                                                  Core::IStateChartEditor& editor, std::string name = {});
    static Core::IStateChartStateEditor& AddState(std::shared_ptr<AActivityStateChartState> state,
                                                  Core::IStateChartEditor& editor, std::string name = {});
    /// Calls the state's SetupStateChart at once.
    static Core::IStateChartStateEditor& AddState(std::shared_ptr<ANestedStateChartState> state,
                                                  Core::IStateChartEditor& editor, std::string name = {});

    /// Without a name, the dotted name of the object's class.
    static std::string GetStateName(const Engine::Owner& state, std::string name);
};

struct StateChartEditorUtils {
    static Core::StateChartConditionDelegate Negate(std::function<bool()> condition);
};

} // namespace Zavrinto::Game
