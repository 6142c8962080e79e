#pragma once

#include "engine/core/Callback.h"
#include "zavcore/ui/IUiData.h"

#include <optional>
#include <string>

namespace Zavrinto::Game {

/// What UiViews::AlertPopup shows.
struct AlertPopupUiData : Core::IUiData {
    /// None stands for "Info".
    std::optional<std::string> HeadlineText;
    /// None leaves the message out.
    std::optional<std::string> MessageText;
    /// None stands for "OK".
    std::optional<std::string> ButtonText;
    Engine::Callback<> ButtonAction;
    /// The reset button is shown only when this is set.
    Engine::Callback<> ResetAction;
};

} // namespace Zavrinto::Game
