#pragma once

#include "engine/core/Callback.h"
#include "game/assets/InfoAnimationsCatalogue.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// What UiViews::InfoPopup shows.
struct InfoPopupUiData : Core::IUiData {
    InfoAnimationRegistrationType InfoAnimationType{};
    /// After the last step, just before the popup closes.
    Engine::Callback<> OnSequenceReady;
};

} // namespace Zavrinto::Game
