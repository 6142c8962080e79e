/*
 * Builds guild value objects from server answers, one overload for each kind of answer. The
 * conversions are static and share no state, so they can be called in any order. Most copy fields
 * one to one; the role overload instead flattens a nested message into a linked chain of ranks
 * that is owned as one block.
 */
#include "game/network/converters/GuildDtoConverter.h"

#include "game/design/definitions/GuildDefinitions.h"
#include "game/network/converters/ConversionChecks.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "schema/guild.pb.h"

#include <deque>

namespace Zavrinto::Game {

GuildPtr GuildDtoConverter::Convert(const GuildDTO& dto)
{
    // Checked first because protobuf returns a default message for an unset field, which would
    // pass for a guild with empty settings.
    ConversionChecks::RequireField(dto.has_settings(), "GuildDTO.settings");
    const GuildSettingsDTO& settings = dto.settings();

    auto guild = std::make_shared<GuildVO>(GuildVO{
        .EntityId = dto.entity_id(),
        .GuildSettingsVO =
            {
                .Name = settings.name(),
                .Description = settings.description(),
                .Tag = settings.tag(),
                .ApplicationOnly = settings.application_only(),
                .Locale = settings.locale(),
            },
        .MembersCount = dto.members_count(),
        .AveragePlayersLevel = dto.average_players_level(),
        .Type = dto.type(),
    });
    // Protobuf hands out repeated enums as plain ints; the cast does not check that the number is
    // a known sticker.
    for (const int sticker : dto.stickers())
        guild->Stickers.push_back(static_cast<GuildStickerEnumDTO>(sticker));
    return guild;
}

std::vector<GuildMemberVO> GuildDtoConverter::Convert(const GuildMembersResponse& response)
{
    std::vector<GuildMemberVO> members;
    for (const GuildMemberDTO& dto : response.members()) {
        // A member without a role gets nullopt, which keeps that case apart from a role whose id
        // is empty.
        members.push_back({
            .PlayerId = dto.player_id(),
            .RoleDefinitionId = dto.has_role() ? std::optional(dto.role().definition_id()) : std::nullopt,
            .Name = dto.name(),
            .Level = dto.level(),
            .Xp = dto.xp(),
        });
    }
    return members;
}

std::vector<GuildApplicationVO> GuildDtoConverter::Convert(const GuildApplicationsResponse& response)
{
    std::vector<GuildApplicationVO> applications;
    for (const GuildApplicationDTO& dto : response.applications())
        applications.push_back({dto.player_id(), dto.name()});
    return applications;
}

std::vector<GuildMessageVO> GuildDtoConverter::Convert(const GuildListMessagesResponse& response)
{
    std::vector<GuildMessageVO> messages;
    for (const GuildMessageDTO& dto : response.messages())
        messages.push_back({dto.player_id(), dto.message(), DtoConverterHelper::Convert(dto.creation_date())});
    return messages;
}

GuildRolePtr GuildDtoConverter::Convert(const RoleDefinitionDTO& dto)
{
    // A deque keeps its elements in place while it grows at the end, so the LowerRank pointers set
    // below stay valid. A vector could move them.
    const auto chain = std::make_shared<std::deque<RoleDefinition>>();
    RoleDefinition* higher = nullptr;
    // Walks from the given rank down through the nested messages; three nested ranks A, B, C give
    // A to B to C, with C's LowerRank left as constructed.
    for (const auto* rank = &dto; rank; rank = rank->has_lower_rank() ? &rank->lower_rank() : nullptr) {
        RoleDefinition& role = chain->emplace_back();
        role.DefinitionId = rank->definition_id();
        role.Permission.assign(rank->permission().begin(), rank->permission().end());
        if (higher)
            higher->LowerRank = &role;
        higher = &role;
    }
    // The returned pointer shares ownership of the whole deque but points at its first role, so
    // holding the top rank keeps the lower ones alive. The loop runs at least once, so front()
    // exists.
    return {chain, &chain->front()};
}

} // namespace Zavrinto::Game
