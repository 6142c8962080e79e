#pragma once

#include "game/features/FeaturesFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

struct InfoStructurePopupUiData final : Core::IUiData {
    explicit InfoStructurePopupUiData(StructurePtr structure) : StructureVO(std::move(structure)) {}

    StructurePtr StructureVO;
};

} // namespace Zavrinto::Game
