#pragma once

#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

/// These are not counted: one closed message undoes any number of opened ones.
struct UiMessages {
    struct FullScreenPopupOpened : Core::IMessage {};
    struct FullScreenPopupClosed : Core::IMessage {};
};

} // namespace Zavrinto::Game
