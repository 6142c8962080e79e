#pragma once

#include "engine/time/DateTime.h"
#include "game/features/FeaturesFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// For the welcome-back popup, which pays the quarter's `LastIdleProductionAmount`.
struct QuarterEnteredPopupUiData : Core::IUiData {
    QuarterPtr QuarterVO;
    Engine::TimeSpan TimeSinceLastCollection;
};

} // namespace Zavrinto::Game
