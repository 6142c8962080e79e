#pragma once

#include "engine/core/Signal.h"
#include "game/features/guild/GuildVO.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

struct GuildDetailsUiData : Core::IUiData {
    /// Null to found a new guild.
    GuildPtr GuildVO;
};

struct GuildMembersUiData : Core::IUiData {
    GuildPtr GuildVO;
    /// Lists the applications instead of the members.
    bool Applications = false;
    /// Optional: runs once the player has left the guild from this list.
    Engine::Callback<> OnLeaveAction;
};

struct GuildMessagesUiData : Core::IUiData {
    GuildPtr GuildVO;
};

} // namespace Zavrinto::Game
