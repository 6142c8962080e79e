#pragma once

#include "game/features/FeaturesFwd.h"

namespace Zavrinto::Game {

/// What the city's chart shares with its states. The city scene's context owns it.
struct CityStateChartModel {
    bool IsInFullScreenPopupState = false;
    /// Just built or prestiged, and waiting for its construction to be shown.
    QuarterPtr PendingConstructTransitionQuarter;

    void Clear() { IsInFullScreenPopupState = false; }
};

} // namespace Zavrinto::Game
