/*
 * Applies guild and ranking messages to their services. The guild handlers call
 * GuildDtoConverter's static functions, which are chosen by the type of the argument, so they need
 * no injected converter. The ranking has no converter class and is copied field by field in its
 * handler.
 */
#include "game/features/guild/IGuildService.h"
#include "game/features/ranking/IRankingService.h"
#include "game/network/converters/ConversionChecks.h"
#include "game/network/converters/GuildDtoConverter.h"
#include "game/network/handlers/ProtoHandlers.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "schema/guild.pb.h"
#include "schema/modules/ranking.pb.h"

namespace Zavrinto::Game {
namespace {

using Engine::Inject;

class GuildResponseProtoHandler final : public BaseProtoHandler<GuildPush> {
    void Apply(const GuildPush& message) override
    {
        // Protobuf gives a default instance for a message field that is not set, so without this
        // check a push lacking its guild would be read as an empty guild.
        ConversionChecks::RequireField(message.has_guild(), "GuildPush.guild");
        _guilds->UpdateGuild(GuildDtoConverter::Convert(message.guild()));
    }

    Inject<IGuildService> _guilds;
};

class GuildAccountResponseProtoHandler final : public BaseProtoHandler<GuildAccountPush> {
    void Apply(const GuildAccountPush& message) override
    {
        // An unset role would likewise read as the default one, which could not be told from a
        // role the server really sent.
        ConversionChecks::RequireField(message.has_role(), "GuildAccountPush.role");
        _guilds->UpdateGuildRole(GuildDtoConverter::Convert(message.role()));
    }

    Inject<IGuildService> _guilds;
};

class GuildMembersResponseProtoHandler final : public BaseProtoHandler<GuildMembersResponse> {
    void Apply(const GuildMembersResponse& message) override
    {
        // The guild id goes beside the members, so the service can tell which guild the list
        // belongs to.
        _guilds->UpdateGuildMembers(message.guild_id(), GuildDtoConverter::Convert(message));
    }

    Inject<IGuildService> _guilds;
};

class GuildApplicationsResponseProtoHandler final : public BaseProtoHandler<GuildApplicationsResponse> {
    void Apply(const GuildApplicationsResponse& message) override
    {
        _guilds->UpdateGuildApplications(message.guild_id(), GuildDtoConverter::Convert(message));
    }

    Inject<IGuildService> _guilds;
};

class GuildMessagesResponseProtoHandler final : public BaseProtoHandler<GuildListMessagesResponse> {
    void Apply(const GuildListMessagesResponse& message) override
    {
        // Unlike members and applications, the messages are passed on without a guild id beside
        // them.
        _guilds->UpdateGuildMessages(GuildDtoConverter::Convert(message));
    }

    Inject<IGuildService> _guilds;
};

class SearchGuildResponseProtoHandler final : public BaseProtoHandler<SearchGuildResponse> {
    void Apply(const SearchGuildResponse& message) override
    {
        // Keyed by entity id, and a later guild replaces an earlier one with the same id: two
        // entries for "g1" leave only the second. A search that finds nothing still passes on an
        // empty result.
        GuildsById found;
        for (const GuildDTO& dto : message.guilds())
            found.insert_or_assign(dto.entity_id(), GuildDtoConverter::Convert(dto));
        _guilds->UpdateSearch(std::move(found));
    }

    Inject<IGuildService> _guilds;
};

class RankingProtoHandler final : public BaseProtoHandler<RankingResponse> {
    void Apply(const RankingResponse& message) override
    {
        RankingVO ranking{.RankingName = message.ranking_name(), .RequestedEntityId = message.requested_entity_id()};
        // A protobuf string is empty when unset, so an empty schedule name counts as absent and
        // ScheduleName keeps its default.
        if (!message.schedule_name().empty())
            ranking.ScheduleName = message.schedule_name();
        // A start time of exactly zero counts as absent, just like a missing field, and StartTime
        // keeps its default. Zero seconds with 5 nanos is still converted, since both parts must
        // be zero to be skipped.
        if (message.has_start_time() && (message.start_time().seconds() != 0 || message.start_time().nanos() != 0))
            ranking.StartTime = DtoConverterHelper::ToDateTime(message.start_time());
        // Entries keep the order of the message. The rank is copied from the server and not worked
        // out from the position, so the two need not agree.
        for (const RankingEntryDTO& entry : message.ranking())
            ranking.Entries.push_back({entry.entity_id(), entry.name(), entry.score(), entry.rank()});
        _rankings->UpdateRanking(ranking);
    }

    Inject<IRankingService> _rankings;
};

} // namespace

void BindSocialHandlers(Engine::Container& container)
{
    BindHandlers<GuildResponseProtoHandler, GuildAccountResponseProtoHandler, GuildMembersResponseProtoHandler,
                 GuildApplicationsResponseProtoHandler, GuildMessagesResponseProtoHandler,
                 SearchGuildResponseProtoHandler, RankingProtoHandler>(container);
}

} // namespace Zavrinto::Game
