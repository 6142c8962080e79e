#pragma once

#include "game/features/guild/IGuildDataProvider.h"

namespace Zavrinto::Game {

/// Holds the player's guild and role for the main context. Only the guild and guild chat services can write to it.
class GuildModel final : public IGuildDataProvider {
public:
    GuildPtr GuildVO() const override { return _guild; }
    void SetGuildVO(GuildPtr guild) { _guild = std::move(guild); }
    bool ChatConnected() const override { return _chatConnected; }
    void SetChatConnected(bool connected) { _chatConnected = connected; }
    GuildRolePtr GuildRoleDefinition() const override { return _role; }
    void SetGuildRoleDefinition(GuildRolePtr role) { _role = std::move(role); }

private:
    GuildPtr _guild;
    bool _chatConnected = false;
    GuildRolePtr _role;
};

} // namespace Zavrinto::Game
