/*
 * Sends the guild's requests and takes in new guild data. The Send methods fill a request, hand it
 * to the gateway and return nothing, and they leave the models alone. New data comes in through
 * the Update methods, which store what is to be kept and then publish a message, so that a
 * listener who asks the model finds the new state. Requests go out as they are called for, except
 * the change of a role, which is first checked against the player's own role.
 */
#include "game/features/guild/GuildService.h"

#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/GuildDefinitions.h"
#include "game/features/guild/GuildConstants.h"
#include "game/features/guild/GuildMessages.h"
#include "game/features/guild/GuildModel.h"
#include "game/features/guild/GuildSearchModel.h"
#include "game/features/guild/IAuthorizationService.h"
#include "game/network/INetworkGateway.h"
#include "game/network/wire/RequestMapping.h"
#include "game/shell/DPL.h"
#include "schema/guild.pb.h"

namespace Zavrinto::Game {

namespace {

// Shared by changing a guild's settings and creating a guild, so a field added here goes out with
// both. The locale stays unset when there is none.
GuildChangeSettingsRequest CreateSettingsRequest(const GuildSettingsChange& settings)
{
    GuildChangeSettingsRequest request;
    request.set_name(settings.Name);
    request.set_description(settings.Description);
    request.set_application_only(settings.ApplicationOnly);
    if (settings.Locale)
        request.set_locale(*settings.Locale);
    for (const GuildStickerEnumDTO sticker : settings.Stickers)
        request.add_stickers(sticker);
    return request;
}

// Fits a request type that has a guild_id field. Another type does not compile.
template <class Request>
Request AboutGuild(std::int64_t guildId)
{
    Request request;
    request.set_guild_id(guildId);
    return request;
}

// The same for target_player_id. The caller can still fill in further fields, as
// SendChangeRoleRequest does.
template <class Request>
Request AboutPlayer(int playerId)
{
    Request request;
    request.set_target_player_id(playerId);
    return request;
}

} // namespace

void GuildService::UpdateGuild(GuildPtr guild)
{
    // Read before it is overwritten, because the message carries both guilds. GuildChatService
    // compares the two to find out whether the channel has changed.
    const GuildPtr previous = _model.GuildVO();
    _model.SetGuildVO(guild);
    _messageHubService.Publish(GuildMessages::GuildUpdatedMessage{.PreviousGuildVO = previous, .GuildVO = guild});
}

void GuildService::UpdateGuildRole(GuildRolePtr role)
{
    // As with the guild, the old role is kept for the message, and the model is already up to date
    // when listeners hear of it.
    const GuildRolePtr previous = _model.GuildRoleDefinition();
    _model.SetGuildRoleDefinition(role);
    _messageHubService.Publish(
        GuildMessages::GuildRoleUpdatedMessage{.PreviousGuildRole = previous, .NewGuildRole = role});
}

void GuildService::UpdateSearch(GuildsById guilds)
{
    // The message takes its list before the map is moved into the model. The other way round, it
    // would be built from a map that has been moved from.
    const GuildMessages::GuildSearchMessage message{.Guilds = guilds.Values()};
    _searchModel.SetGuildVOs(std::move(guilds));
    _messageHubService.Publish(message);
}

void GuildService::UpdateGuildMembers(std::int64_t guildId, std::vector<GuildMemberVO> members)
{
    const GuildPtr guild = FindGuild(guildId);
    // Members of a guild that is neither the player's own nor in the last search are dropped, and
    // no message goes out.
    if (!guild)
        return;
    // The shared guild object is changed in place, so everyone who holds this pointer sees the new
    // members, even without the message.
    guild->GuildMembersVO = std::move(members);
    _messageHubService.Publish(GuildMessages::GuildMembersUpdatedMessage{.GuildVO = guild});
}

void GuildService::UpdateGuildApplications(std::int64_t guildId, std::vector<GuildApplicationVO> applications)
{
    const GuildPtr guild = FindGuild(guildId);
    // Unknown guilds are passed over here too, and the applications also go into the shared
    // object.
    if (!guild)
        return;
    guild->GuildApplicationsVO = std::move(applications);
    _messageHubService.Publish(GuildMessages::GuildApplicationsUpdatedMessage{.GuildVO = guild});
}

void GuildService::UpdateGuildMessages(std::vector<GuildMessageVO> messages)
{
    _messageHubService.Publish(GuildMessages::GuildMessagesUpdatedMessage{.Messages = std::move(messages)});
}

void GuildService::SendSearchByNameRequest(const GuildSearchQuery& query)
{
    SearchGuildRequest request;
    request.set_search(query.Search);
    request.set_page_size(query.PageSize);
    request.set_pageindex(query.PageIndex);
    request.set_can_join(query.CanJoin);
    // Without a locale the field stays unset, and is not sent as an empty text.
    if (query.Locale)
        request.set_locale(*query.Locale);
    for (const GuildStickerEnumDTO sticker : query.Stickers)
        request.add_stickers(sticker);
    _networkGateway->Request(RequestMapping::GuildsSearch(request));
}

void GuildService::SendSearchByTagRequest(const std::string& tag)
{
    SearchGuildTagRequest request;
    request.set_tag(tag);
    _networkGateway->Request(RequestMapping::GuildsSearchTag(request));
}

void GuildService::SendChangeSettingsRequest(const GuildSettingsChange& settings)
{
    // Handed over with the request, to run later. It holds a copy of the locale, because the
    // settings are only a reference and may be gone by then.
    const auto announce = [this, locale = settings.Locale] {
        _messageHubService.Publish(GuildMessages::GuildSettingsUpdatedMessage{.Locale = locale});
    };
    _networkGateway->Request(RequestMapping::GuildsSettings(CreateSettingsRequest(settings)), {this, announce});
}

void GuildService::SendCreateNewGuildRequest(const GuildSettingsChange& settings)
{
    // The settings message is nested whole in the creation request.
    GuildCreateRequest request;
    *request.mutable_settings() = CreateSettingsRequest(settings);
    _networkGateway->Request(RequestMapping::GuildsCreate(request));
}

void GuildService::SendLeaveGuildRequest()
{
    _networkGateway->Request(RequestMapping::GuildsLeave());
}

void GuildService::SendApplyApplicationRequest(std::int64_t guildEntityId)
{
    _networkGateway->Request(
        RequestMapping::GuildsApplicationApply(AboutGuild<GuildApplyApplicationRequest>(guildEntityId)));
}

void GuildService::SendJoinGuildRequest(std::int64_t guildEntityId)
{
    _networkGateway->Request(RequestMapping::GuildsJoin(AboutGuild<GuildJoinRequest>(guildEntityId)));
}

// Serves the player's own guild as well as one from the search, since UpdateGuildMembers can place
// members in either.
void GuildService::SendMembersRequest(const GuildVO& guild)
{
    _networkGateway->Request(RequestMapping::GuildsMembers(AboutGuild<GuildMembersRequest>(guild.EntityId)));
}

void GuildService::SendApplicationsRequest(const GuildVO& guild)
{
    _networkGateway->Request(RequestMapping::GuildsApplication(AboutGuild<GuildApplicationsRequest>(guild.EntityId)));
}

void GuildService::SendKickFromGuildRequest(int playerId)
{
    _networkGateway->Request(RequestMapping::GuildsKick(AboutPlayer<GuildKickRequest>(playerId)));
}

void GuildService::SendApplicationAcceptRequest(int playerId)
{
    _networkGateway->Request(
        RequestMapping::GuildsApplicationAccept(AboutPlayer<GuildAcceptApplicationRequest>(playerId)));
}

void GuildService::SendApplicationRejectRequest(int playerId)
{
    _networkGateway->Request(
        RequestMapping::GuildsApplicationReject(AboutPlayer<GuildRejectApplicationRequest>(playerId)));
}

void GuildService::SendListGuildMessagesRequest()
{
    _networkGateway->Request(RequestMapping::GuildsMessages());
}

void GuildService::SendRemoveLastMessageRequest()
{
    _networkGateway->Request(RequestMapping::GuildsMessagesRemove());
}

void GuildService::SendAddGuildMessagesRequest(const std::string& message)
{
    GuildAddMessageRequest request;
    request.set_message(message);
    _networkGateway->Request(RequestMapping::GuildsMessagesAdd(request));
}

// Looked up by its fixed id at each call, and not kept here.
const GuildConfigurationDefinition* GuildService::GetGuildConfigurationDefinition() const
{
    return DPL::GameDefinitionDataProvider().Get<GuildConfigurationDefinition>(GuildConstants::ConfigurationDefault);
}

// The player's own guild comes first, even if the search has found it too, so that updates reach
// the object in the model. With own guild 42 and a search that found 42 and 50, 42 gives the
// model's object, 50 the search's, and 60 null.
GuildPtr GuildService::FindGuild(std::int64_t guildId) const
{
    const GuildPtr own = _model.GuildVO();
    return own && own->EntityId == guildId ? own : _searchModel.GetGuildById(guildId);
}

void GuildService::SendChangeRoleRequest(int playerId, const RoleDefinition& role)
{
    // The player's role must have the permission and also stand above the role to be given.
    // IsLowerRank walks down from the player's role and starts one step below it, so the same rank
    // fails. In a chain of leader, officer and member, an officer can give member, but not officer
    // or leader. A refusal sends nothing and tells the caller nothing.
    if (!_authorizationService.HasPermission(GuildActionEnum::ROLE_CHANGE) || !_authorizationService.IsLowerRank(&role))
        return;
    auto request = AboutPlayer<GuildChangeRoleRequest>(playerId);
    request.set_target_role_definition_id(role.DefinitionId);
    _networkGateway->Request(RequestMapping::GuildsRole(request));
}

} // namespace Zavrinto::Game
