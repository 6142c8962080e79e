#pragma once

#include "engine/core/Callback.h"
#include "zavcore/ui/IUiData.h"

#include <optional>
#include <string>

namespace Zavrinto::Game {

/// What UiViews::ConfirmationPopup shows. Without texts its buttons read "Yes" and "No".
struct ConfirmationPopupUiData : Core::IUiData {
    std::string HeadlineText;
    std::string MessageText;
    std::optional<std::string> ConfirmButtonText;
    std::optional<std::string> CancelButtonText;
    Engine::Callback<> ConfirmAction;
    Engine::Callback<> CancelAction;
};

} // namespace Zavrinto::Game
