/*
 * Declares the implementation of IGuildService that stands between the guild screens, the guild
 * models and the network. The Send methods take what a screen asks for and the Update methods take
 * what came back, so a request and its result are two separate calls, and no Send method returns
 * an outcome. Promotion and demotion are a single role change behind two names. The models, the
 * authorization and the message hub are held by reference, while the network gateway is injected.
 */
#pragma once

#include "engine/container/Inject.h"
#include "game/features/guild/IGuildService.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

class GuildModel;
class GuildSearchModel;
class IAuthorizationService;
class INetworkGateway;

/// Its requests are plain calls, with the gateway's loading blocker and error handling. The main context owns it.
class GuildService final : public Engine::Owner, public IGuildService {
public:
    // The service keeps references to all four arguments, so whoever creates it must keep them
    // alive for at least as long. The gateway is not among them, as it comes through injection.
    GuildService(GuildModel& model, GuildSearchModel& searchModel, IAuthorizationService& authorizationService,
                 Core::IMessageHubService& messageHubService)
        : _model(model),
          _searchModel(searchModel),
          _authorizationService(authorizationService),
          _messageHubService(messageHubService)
    {}

    void UpdateGuild(GuildPtr guild) override;
    void UpdateGuildRole(GuildRolePtr role) override;
    void UpdateSearch(GuildsById guilds) override;
    void UpdateGuildMembers(std::int64_t guildId, std::vector<GuildMemberVO> members) override;
    void UpdateGuildApplications(std::int64_t guildId, std::vector<GuildApplicationVO> applications) override;
    void UpdateGuildMessages(std::vector<GuildMessageVO> messages) override;

    void SendSearchByNameRequest(const GuildSearchQuery& query) override;
    void SendSearchByTagRequest(const std::string& tag) override;
    void SendChangeSettingsRequest(const GuildSettingsChange& settings) override;
    void SendCreateNewGuildRequest(const GuildSettingsChange& settings) override;
    void SendLeaveGuildRequest() override;
    void SendApplyApplicationRequest(std::int64_t guildEntityId) override;
    void SendJoinGuildRequest(std::int64_t guildEntityId) override;
    void SendMembersRequest(const GuildVO& guild) override;
    void SendApplicationsRequest(const GuildVO& guild) override;
    void SendKickFromGuildRequest(int playerId) override;
    void SendPromoteRequest(int playerId, const RoleDefinition& role) override
    {
        // Promotion and demotion make the same call with the same arguments, so past this point
        // nothing tells them apart: the role passed in is the only difference, and a change to the
        // shared method affects both.
        SendChangeRoleRequest(playerId, role);
    }
    void SendDemoteRequest(int playerId, const RoleDefinition& role) override { SendChangeRoleRequest(playerId, role); }
    void SendApplicationAcceptRequest(int playerId) override;
    void SendApplicationRejectRequest(int playerId) override;
    void SendListGuildMessagesRequest() override;
    void SendRemoveLastMessageRequest() override;
    void SendAddGuildMessagesRequest(const std::string& message) override;

    const GuildConfigurationDefinition* GetGuildConfigurationDefinition() const override;

private:
    GuildPtr FindGuild(std::int64_t guildId) const;
    void SendChangeRoleRequest(int playerId, const RoleDefinition& role);

    GuildModel& _model;
    GuildSearchModel& _searchModel;
    const IAuthorizationService& _authorizationService;
    Core::IMessageHubService& _messageHubService;
    Engine::Inject<INetworkGateway> _networkGateway;
};

} // namespace Zavrinto::Game
