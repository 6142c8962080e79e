#pragma once

#include "engine/core/Callback.h"
#include "zavcore/message_hub/IMessage.h"

#include <optional>
#include <string>

namespace Zavrinto::Game {

struct ConfirmationMessages {
    /// Opens a question at once, above any other. Any text may be left out, and the popup then shows its own
    /// (ConfirmationPopupUiData).
    struct ShowConfirmationMessage : Core::IMessage {
        std::optional<std::string> HeadlineText;
        std::optional<std::string> MessageText;
        std::optional<std::string> ConfirmButtonText;
        std::optional<std::string> CancelButtonText;
        Engine::Callback<> ConfirmAction;
        Engine::Callback<> CancelAction;
    };
};

} // namespace Zavrinto::Game
