#pragma once

#include "game/features/badges/IBadgeNotificationDataProvider.h"

#include <map>

namespace Zavrinto::Game {

/// The last number of each kind of badge. Only the data provider gets to see it.
struct BadgeNotificationModel {
    std::map<BadgeNotificationDataType, BadgeNotificationData> BadgeNotificationDataByType;
};

/// The main context owns it, so the numbers outlast a switch between city and quarter.
class BadgeNotificationDataProvider final : public IBadgeNotificationDataProvider {
public:
    explicit BadgeNotificationDataProvider(BadgeNotificationModel& model) : _model(model) {}

    void AddOrUpdateDataByType(BadgeNotificationDataType type, int amount) override;
    const BadgeNotificationData* TryGetDataByType(BadgeNotificationDataType type) const override;

private:
    BadgeNotificationModel& _model;
};

} // namespace Zavrinto::Game
