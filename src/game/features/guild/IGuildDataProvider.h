#pragma once

#include "game/features/guild/GuildVO.h"

namespace Zavrinto::Game {

/// Read access to the player's guild and role. Each is null until the server has pushed it.
class IGuildDataProvider {
public:
    virtual ~IGuildDataProvider() = default;

    virtual GuildPtr GuildVO() const = 0;
    virtual bool ChatConnected() const = 0;
    virtual GuildRolePtr GuildRoleDefinition() const = 0;
};

/// Read access to the last guild search.
class IGuildSearchDataProvider {
public:
    virtual ~IGuildSearchDataProvider() = default;

    /// Absent before the first search.
    virtual const std::optional<GuildsById>& GuildVOs() const = 0;
};

} // namespace Zavrinto::Game
