#pragma once

#include "game/features/guild/IGuildDataProvider.h"

namespace Zavrinto::Game {

/// Holds the guilds of the last search for the main context. Only the guild service can write to it.
class GuildSearchModel final : public IGuildSearchDataProvider {
public:
    const std::optional<GuildsById>& GuildVOs() const override { return _guilds; }
    void SetGuildVOs(GuildsById guilds) { _guilds = std::move(guilds); }

    /// Null when the last search did not find it.
    GuildPtr GetGuildById(std::int64_t id) const
    {
        const GuildPtr* guild = _guilds ? _guilds->TryGet(id) : nullptr;
        return guild ? *guild : nullptr;
    }

private:
    std::optional<GuildsById> _guilds;
};

} // namespace Zavrinto::Game
