#pragma once

#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

/// About the screen that covers the switch between city and quarter.
struct LoadingMessages {
    /// It now hides everything.
    struct SwitchStateUiOpenedMessage : Core::IMessage {};
    struct SwitchStateUiClosedMessage : Core::IMessage {};
};

} // namespace Zavrinto::Game
