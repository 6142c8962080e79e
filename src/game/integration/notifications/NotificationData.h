#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/time/DateTime.h"

#include <optional>
#include <string>

namespace Zavrinto::Game {

namespace NotificationProfiles {
inline constexpr char General[] = "default";
inline constexpr char Construction[] = "construction";
inline constexpr char Test[] = "test";
} // namespace NotificationProfiles

using NotificationUserData = Engine::OrderedMap<std::string, std::string>;

/// A request for one local notification.
struct NotificationData {
    /// When it fires, in UTC.
    Engine::DateTime DateTime;
    std::string Title;
    std::string Text;
    /// None for the default.
    std::optional<std::string> NotificationProfile;
    NotificationUserData UserData;
    /// 0 takes a free id.
    int Id = 0;
};

} // namespace Zavrinto::Game
