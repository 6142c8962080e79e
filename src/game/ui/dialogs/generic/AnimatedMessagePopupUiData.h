#pragma once

#include "engine/core/Callback.h"
#include "zavcore/ui/IUiData.h"
#include <string>

namespace Zavrinto::Game {

/// What UiViews::AnimatedMessagePopup shows.
struct AnimatedMessagePopupUiData : Core::IUiData {
    std::string AnimatedMessage;
    /// Once the text has played and the popup has begun to close.
    Engine::Callback<> CallbackAction;
    bool IsBlockingBackground = false;
};

} // namespace Zavrinto::Game
