#pragma once

#include "engine/math/Geometry.h"
#include "game/design/DesignFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

struct BuildingInfoPopupUiData : Core::IUiData {
    BuildingSlotEnum Slot{};
    /// Where the camera looks while the dialog is open.
    Engine::Vector3 BuildingPosition{0, 0, 0};
};

} // namespace Zavrinto::Game
