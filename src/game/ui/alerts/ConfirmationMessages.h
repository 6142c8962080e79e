#pragma once

#include "engine/core/Callback.h"
#include "zavcore/message_hub/IMessage.h"

#include <optional>
#include <string>

namespace Zavrinto::Game {

struct ConfirmationMessages {
    /// Opens a question at once, above any other. Without texts its buttons read "Yes" and "No".
    struct ShowConfirmationMessage : Core::IMessage {
        std::string HeadlineText;
        std::string MessageText;
        std::optional<std::string> ConfirmButtonText;
        std::optional<std::string> CancelButtonText;
        Engine::Callback<> ConfirmAction;
        Engine::Callback<> CancelAction;
    };
};

} // namespace Zavrinto::Game
