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
    /// The player may also close it, by its cross or the back key, and so leave the button's action undone. One
    /// without an action can always be closed so; one whose action is the only way on (a retry, a reload) cannot.
    bool Declinable = false;
};

} // namespace Zavrinto::Game
