#pragma once

#include "game/features/badges/BadgeNotificationData.h"

namespace Zavrinto::Game {

/// The numbers on the HUD's red dots.
class IBadgeNotificationDataProvider {
public:
    virtual ~IBadgeNotificationDataProvider() = default;
    virtual void AddOrUpdateDataByType(BadgeNotificationDataType type, int amount) = 0;
    /// Null until the first city or quarter has loaded.
    virtual const BadgeNotificationData* TryGetDataByType(BadgeNotificationDataType type) const = 0;
};

} // namespace Zavrinto::Game
