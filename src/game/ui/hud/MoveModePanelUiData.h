#pragma once

#include "zavcore/ui/IUiData.h"

#include <string>

namespace Zavrinto::Game {

struct QuarterVO;

/// What UiViews::MoveModePanel is opened with.
struct MoveModePanelUiData : Core::IUiData {
    std::shared_ptr<Game::QuarterVO> QuarterVO;
    std::string HeadlineText;
};

} // namespace Zavrinto::Game
