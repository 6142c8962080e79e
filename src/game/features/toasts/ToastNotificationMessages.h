#pragma once

#include "game/features/toasts/ToastViewData.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct ToastNotificationMessages {
    /// Lost while the toast panel is closed.
    struct ShowToastNotificationMessage : Core::IMessage {
        Game::ToastViewData ToastViewData;
    };
};

} // namespace Zavrinto::Game
