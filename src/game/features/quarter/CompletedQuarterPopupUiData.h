#pragma once

#include "game/features/FeaturesFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// What UiViews::CompletedQuarterInfoPopup shows.
struct CompletedQuarterPopupUiData : Core::IUiData {
    QuarterPtr Quarter;
};

} // namespace Zavrinto::Game
