#pragma once

#include "game/features/guild/GuildVO.h"

class GuildApplicationsResponse;
class GuildDTO;
class GuildListMessagesResponse;
class GuildMembersResponse;
class RoleDefinitionDTO;

namespace Zavrinto::Game {

/// Reads guilds, their members, applications and messages, and the player's role.
class GuildDtoConverter {
public:
    /// Without members and applications, which come in answers of their own.
    static GuildPtr Convert(const GuildDTO& dto);
    static std::vector<GuildMemberVO> Convert(const GuildMembersResponse& response);
    static std::vector<GuildApplicationVO> Convert(const GuildApplicationsResponse& response);
    static std::vector<GuildMessageVO> Convert(const GuildListMessagesResponse& response);
    static GuildRolePtr Convert(const RoleDefinitionDTO& dto);
};

} // namespace Zavrinto::Game
