#pragma once

#include "engine/runtime/Runtime.h"
#include "game/features/cheats/ICheatService.h"
#include "game/integration/notifications/NotificationData.h"

#include <optional>

namespace Zavrinto::Game {

/// The server's cheats, and a developer's start options. The main context owns it.
class CheatModel {
public:
    /// One value for the whole run, so it outlasts a reload.
    static std::optional<std::string>& PlayerPreset() { return Engine::Global<SharedOptions>().PlayerPreset; }

    Engine::OrderedMap<std::string, Cheat> Cheats;
    std::optional<int> InitialPlayerLevel;
    bool SkipTutorial = false;
    /// Test notifications a developer has asked for; each at most once.
    std::vector<NotificationData> ScheduledTestNotifications;

private:
    struct SharedOptions {
        std::optional<std::string> PlayerPreset;
    };
};

} // namespace Zavrinto::Game
