#pragma once

#include "game/design/definitions/BuildingDefinition.h"
#include "game/features/FeaturesFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// The empty slot whose kind of building is new to the city.
struct NewBusinessRewardPopupUiData : Core::IUiData {
    QuarterPtr QuarterVO;
    const Game::BuildingSlotDefinition* BuildingSlotDefinition = nullptr;

    const Game::BuildingDefinition& BuildingDefinition() const { return *BuildingSlotDefinition->BuildingDefinition; }
};

} // namespace Zavrinto::Game
