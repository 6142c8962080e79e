#pragma once

#include "game/design/GameDefinition.h"

namespace Zavrinto::Game {

/// The rules of all guilds.
struct GuildConfigurationDefinition : GameDefinition {
    int MaxMembersCount = 0;
    int AutoJoinLevel = 0;
    int AverageLevelCloseRange = 0;
    std::vector<GuildStickerEnumDTO> AllowedStickers;
};

/// A rank in a guild.
struct RoleDefinition : GameDefinition {
    /// The names of the actions that it permits, such as "KICK".
    std::vector<std::string> Permission;
    /// Null for the lowest rank.
    const RoleDefinition* LowerRank = nullptr;
};

} // namespace Zavrinto::Game
