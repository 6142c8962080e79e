/*
 * Carries the tapped structure to the popup that describes it.
 */
#pragma once

#include "game/features/FeaturesFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

struct InfoStructurePopupUiData : Core::IUiData {
    StructurePtr StructureVO;
};

} // namespace Zavrinto::Game
