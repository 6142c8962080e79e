/*
 * Hands one quarter to the active quarter info popup.
 */
#pragma once

#include "game/features/FeaturesFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

struct ActiveQuarterInfoPopupUiData : Core::IUiData {
    QuarterPtr Quarter;
};

} // namespace Zavrinto::Game
