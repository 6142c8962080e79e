#pragma once

namespace Zavrinto::Game {

enum class BadgeNotificationDataType { None = 0, ManagerToUpgrade = 1, ChestToCollect = 2, AdCampaign = 3 };

/// How many things of one kind are waiting for the player.
struct BadgeNotificationData {
    BadgeNotificationDataType Type = BadgeNotificationDataType::None;
    int Amount = 0;
};

} // namespace Zavrinto::Game
