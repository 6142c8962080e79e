#pragma once

#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Modules {

struct EngineApplicationStateMessages {
    struct OnPauseMessage : Core::IMessage {
        /// True on the way to the background, false on the way back.
        bool PauseStatus = false;
    };

    struct OnFocusMessage : Core::IMessage {
        bool HasFocus = false;
    };

    struct OnQuitMessage : Core::IMessage {};
};

} // namespace Zavrinto::Modules
