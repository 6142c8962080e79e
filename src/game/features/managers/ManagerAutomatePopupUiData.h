#pragma once

#include "game/design/DesignFwd.h"
#include "game/features/FeaturesFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// The building that the player may put a manager in charge of.
struct ManagerAutomatePopupUiData : Core::IUiData {
    QuarterPtr QuarterVO;
    const Game::BuildingSlotDefinition* BuildingSlotDefinition = nullptr;
};

} // namespace Zavrinto::Game
