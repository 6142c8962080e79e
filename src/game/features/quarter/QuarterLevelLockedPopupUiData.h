/*
 * Carries a required level and a quarter category to the UI as popup data.
 */
#pragma once

#include "game/design/DesignFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

struct QuarterLevelLockedPopupUiData : Core::IUiData {
    int RequirementLevel = 0;
    QuarterCategoryEnumDTO QuarterCategory{};
};

} // namespace Zavrinto::Game
