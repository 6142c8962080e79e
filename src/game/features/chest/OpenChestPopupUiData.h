#pragma once

#include "game/features/FeaturesFwd.h"
#include "game/features/chest/ChestVO.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// Open it on UiLayers::Chests: after a delay the popup clears UiLayers::Popups.
struct OpenChestPopupUiData : Core::IUiData {
    ChestPtr ChestVO;
    Game::ChestPosition ChestPosition;
    bool ShowBackground = false;
    /// In seconds.
    float DelayToShow = 0;
};

} // namespace Zavrinto::Game
