#pragma once

#include "game/features/badges/BadgeNotificationData.h"
#include "zavcore/message_hub/IMessage.h"

namespace Zavrinto::Game {

struct BadgeNotificationMessages {
    /// The number was worked out again, changed or not.
    struct BadgeNotificationDataUpdatedMessage : Core::IMessage {
        BadgeNotificationDataType Type = BadgeNotificationDataType::None;
    };
};

} // namespace Zavrinto::Game
