#pragma once

#include "game/features/FeaturesFwd.h"

namespace Zavrinto::Game {

struct CityGroupViewConfiguration;

/// What the game's chart shares with the charts of the city and the quarter. The main context owns it.
struct GameStateChartModel {
    /// The group that the next scene is about. Layouts are assets, and last for the whole run.
    const CityGroupViewConfiguration* SelectedCityGroupViewConfiguration = nullptr;
    /// The switch screen has reported that it hides everything, since the last switch began.
    bool SwitchStateUiOpen = false;
    /// Waits for the city to play its completion.
    QuarterPtr PendingCompletedTransitionQuarter;

    /// The pending quarter stays.
    void Clear()
    {
        SelectedCityGroupViewConfiguration = nullptr;
        SwitchStateUiOpen = false;
    }
};

} // namespace Zavrinto::Game
