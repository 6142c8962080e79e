#pragma once

#include "game/features/guild/GuildVO.h"

namespace Zavrinto::Game {

/// What a player chooses when founding or editing a guild.
struct GuildSettingsChange {
    std::string Name;
    std::string Description;
    std::optional<std::string> Locale;
    bool ApplicationOnly = false;
    std::vector<GuildStickerEnumDTO> Stickers;
};

/// The filters of a search by name.
struct GuildSearchQuery {
    int PageIndex = 0;
    int PageSize = 0;
    std::string Search;
    std::optional<std::string> Locale;
    bool CanJoin = false;
    std::vector<GuildStickerEnumDTO> Stickers;
};

/// Sends the guild requests, and takes the server's answers into the models. Nothing is predicted: screens send a
/// request and redraw on the GuildMessages that follow.
class IGuildService {
public:
    virtual ~IGuildService() = default;

    virtual void UpdateGuild(GuildPtr guild) = 0;
    virtual void UpdateGuildRole(GuildRolePtr role) = 0;
    virtual void UpdateSearch(GuildsById guilds) = 0;
    /// These two drop an answer about a guild that is neither the player's nor in the last search.
    virtual void UpdateGuildMembers(std::int64_t guildId, std::vector<GuildMemberVO> members) = 0;
    virtual void UpdateGuildApplications(std::int64_t guildId, std::vector<GuildApplicationVO> applications) = 0;
    virtual void UpdateGuildMessages(std::vector<GuildMessageVO> messages) = 0;

    virtual void SendSearchByNameRequest(const GuildSearchQuery& query) = 0;
    virtual void SendSearchByTagRequest(const std::string& tag) = 0;
    virtual void SendChangeSettingsRequest(const GuildSettingsChange& settings) = 0;
    virtual void SendCreateNewGuildRequest(const GuildSettingsChange& settings) = 0;
    virtual void SendLeaveGuildRequest() = 0;
    virtual void SendApplyApplicationRequest(std::int64_t guildEntityId) = 0;
    virtual void SendJoinGuildRequest(std::int64_t guildEntityId) = 0;
    virtual void SendMembersRequest(const GuildVO& guild) = 0;
    virtual void SendApplicationsRequest(const GuildVO& guild) = 0;
    virtual void SendKickFromGuildRequest(int playerId) = 0;
    /// These two send nothing unless the player may change roles and `role` is below the player's own.
    virtual void SendPromoteRequest(int playerId, const RoleDefinition& role) = 0;
    virtual void SendDemoteRequest(int playerId, const RoleDefinition& role) = 0;
    virtual void SendApplicationAcceptRequest(int playerId) = 0;
    virtual void SendApplicationRejectRequest(int playerId) = 0;
    virtual void SendListGuildMessagesRequest() = 0;
    virtual void SendRemoveLastMessageRequest() = 0;
    virtual void SendAddGuildMessagesRequest(const std::string& message) = 0;

    /// Null when the design data has none.
    virtual const GuildConfigurationDefinition* GetGuildConfigurationDefinition() const = 0;
};

} // namespace Zavrinto::Game
