#pragma once

#include "game/features/quarter/QuarterVO.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// For the popup that pays a quarter's reward and then completes it.
struct QuarterCompletedPopupUiData : Core::IUiData {
    QuarterPtr QuarterVO;
};

} // namespace Zavrinto::Game
