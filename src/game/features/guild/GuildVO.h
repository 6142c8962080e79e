#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/time/DateTime.h"
#include "game/design/DesignFwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The values are in "schema/guild.pb.h".
enum GuildTypeEnumDTO : int;

namespace Zavrinto::Game {

/// What a guild says about itself.
struct GuildSettingsVO {
    std::string Name;
    std::string Description;
    std::string Tag;
    /// Joining takes an accepted application.
    bool ApplicationOnly = false;
    /// The name of a Locale, or empty.
    std::string Locale;
};

struct GuildMemberVO {
    int PlayerId = 0;
    std::optional<std::string> RoleDefinitionId;
    std::string Name;
    int Level = 0;
    std::int64_t Xp = 0;
};

/// A player who asks to join.
struct GuildApplicationVO {
    int PlayerId = 0;
    std::string Name;
};

/// An entry of the message wall.
struct GuildMessageVO {
    int PlayerId = 0;
    std::string Message;
    Engine::DateTime CreationDate;
};

/// The player's guild, or one that a search found. A push or a search replaces it while screens may still hold it.
struct GuildVO {
    std::int64_t EntityId = 0;
    Game::GuildSettingsVO GuildSettingsVO;
    int MembersCount = 0;
    float AveragePlayersLevel = 0;
    GuildTypeEnumDTO Type{};
    std::vector<GuildStickerEnumDTO> Stickers;
    /// Both are absent until they have been fetched.
    std::optional<std::vector<GuildMemberVO>> GuildMembersVO;
    std::optional<std::vector<GuildApplicationVO>> GuildApplicationsVO;
};
using GuildPtr = std::shared_ptr<GuildVO>;
using GuildsById = Engine::OrderedMap<std::int64_t, GuildPtr>;

/// The player's own role, which is no part of the design data. The pointer keeps the chain of lower ranks alive too.
using GuildRolePtr = std::shared_ptr<const RoleDefinition>;

} // namespace Zavrinto::Game
