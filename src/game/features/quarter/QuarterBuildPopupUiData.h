/*
 * Hands the build popup a quarter definition, null until it is set.
 */
#pragma once

#include "game/design/DesignFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

struct QuarterBuildPopupUiData : Core::IUiData {
    const Game::QuarterDefinition* QuarterDefinition = nullptr;
};

} // namespace Zavrinto::Game
