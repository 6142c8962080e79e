#pragma once

#include "game/features/notifications/NotificationType.h"

namespace Zavrinto::Game {

/// Tells which notifications the player has opened the game with.
class INotificationDataProvider {
public:
    virtual ~INotificationDataProvider() = default;

    /// True until INotificationService::ConsumeTappedNotification.
    virtual bool HasTappedNotification(NotificationType type) const = 0;
};

} // namespace Zavrinto::Game
