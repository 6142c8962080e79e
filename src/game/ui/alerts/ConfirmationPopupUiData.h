#pragma once

#include "engine/core/Callback.h"
#include "zavcore/ui/IUiData.h"

#include <optional>
#include <string>

namespace Zavrinto::Game {

/// What UiViews::ConfirmationPopup shows. Without a headline it reads "Careful!", and without a message it leaves
/// that out; without texts its buttons read "Yes" and "No".
struct ConfirmationPopupUiData : Core::IUiData {
    std::optional<std::string> HeadlineText;
    std::optional<std::string> MessageText;
    std::optional<std::string> ConfirmButtonText;
    std::optional<std::string> CancelButtonText;
    Engine::Callback<> ConfirmAction;
    Engine::Callback<> CancelAction;
};

} // namespace Zavrinto::Game
