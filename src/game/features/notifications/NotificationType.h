#pragma once

namespace Zavrinto::Game {

/// The kinds of local notification. A kind's number is also the id that it is scheduled under.
enum class NotificationType {
    Unknown = 0,
    TestNotificationPush = 1,
    TestNotificationPull = 2,
    LootboxReady = 3,
    PlayerActivity = 4
};

} // namespace Zavrinto::Game
