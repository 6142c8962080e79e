#pragma once

#include "engine/core/Callback.h"
#include "zavcore/message_hub/IMessage.h"

#include <optional>
#include <string>

namespace Zavrinto::Game {

/// Requests for a message box; they are shown one at a time. Any text may be left out, and the popup then shows its
/// own (AlertPopupUiData). An action's owner must outlive the popup, or the button only closes it.
struct AlertMessages {
    struct ShowInfoMessage : Core::IMessage {
        std::optional<std::string> MessageText;
        std::optional<std::string> ButtonText;
        Engine::Callback<> ButtonAction;
    };

    /// Also offers to reset the player.
    struct ShowErrorMessage : Core::IMessage {
        std::optional<std::string> MessageText;
        std::optional<std::string> ButtonText;
        Engine::Callback<> ButtonAction;
    };

    struct ShowAlertMessage : Core::IMessage {
        std::optional<std::string> HeadlineText;
        std::optional<std::string> MessageText;
        std::optional<std::string> ButtonText;
        Engine::Callback<> ButtonAction;
        /// AlertPopupUiData::Declinable.
        bool Declinable = false;
    };

    /// From the popup, whatever closed it.
    struct AlertPopupClosed : Core::IMessage {};
};

} // namespace Zavrinto::Game
