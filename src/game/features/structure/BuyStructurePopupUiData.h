#pragma once

#include "game/design/DesignFwd.h"
#include "game/features/FeaturesFwd.h"
#include "game/features/resources/ResourceVO.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// A free slot of an owned property, with what its structure costs and gives.
struct StructureOfferUiData : Core::IUiData {
    const Game::StructureSlotDefinition* StructureSlotDefinition = nullptr;
    PropertyPtr PropertyVO;
    ResourceVO CityCurrencyCost;
    ResourceVO InfluencePointsReward;
};

struct BuyStructurePopupUiData : StructureOfferUiData {};
struct BuyHouseStructurePopupUiData : StructureOfferUiData {};

} // namespace Zavrinto::Game
