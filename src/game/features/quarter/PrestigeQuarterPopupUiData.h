#pragma once

#include "game/features/FeaturesFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

struct CityGroupViewConfiguration;

// For the two popups that offer a quarter's next prestige level.

struct PrestigeQuarterInfoPopupUiData : Core::IUiData {
    QuarterPtr Quarter;
    const Game::CityGroupViewConfiguration* CityGroupViewConfiguration = nullptr;
};

struct PrestigeQuarterDetailsPopupUiData : Core::IUiData {
    QuarterPtr Quarter;
    const Game::CityGroupViewConfiguration* CityGroupViewConfiguration = nullptr;
};

} // namespace Zavrinto::Game
