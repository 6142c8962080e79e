#pragma once

#include "game/network/SelectedServer.h"

#include <vector>

namespace Zavrinto::Game {

/// The master servers a developer can choose, from the settings file "Generated/ServerList".
struct ServerConfig {
    static constexpr std::string_view ResourcesPath = "Generated/ServerList";

    /// Read once; a missing or damaged file gives a logged error and no servers.
    static const std::vector<ServerInfo>& ServerList();
    /// For tests and tools.
    static std::vector<ServerInfo> Parse(std::string_view text);
};

} // namespace Zavrinto::Game
