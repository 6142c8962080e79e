/*
 * Answers the guild calls: some only read and send lists, the others change the GuildStore and
 * tell the players concerned. A player in no guild of players counts as being in the town's guild,
 * so founding, joining and leaving are all moves between that guild and another. Join and Leave
 * make such moves for their handlers, and GuildMoves::Moved is called after each one. The caller's
 * guild is read from the store each time, so SendOwnGuild has to come after the change that it
 * should show.
 */
#include "game/design/definitions/GuildDefinitions.h"
#include "server/Backend.h"
#include "server/PlayerPace.h"
#include "server/calls/Calls.h"
#include "server/chat/ShownText.h"
#include "server/guild/GuildMoves.h"
#include "server/guild/NameBook.h"

#include <algorithm>

namespace Zavrinto::Server {

using Game::EndpointId;
using Game::RoleDefinition;

namespace {

constexpr int MaxPageSize = 50;
constexpr std::size_t MaxWallMessageSize = 500;
constexpr int WallLength = 30;

GuildStore& Store(GameCall& call)
{
    return call.Server.Guilds;
}

const GuildRules& Rules(GameCall& call)
{
    return call.Server.Rules;
}

// Not cached: after a move within the same call it already gives the new guild.
std::int64_t OwnGuild(GameCall& call)
{
    return Store(call).GuildOf(call.AccountId);
}

/// The caller's guild, refused for the town's guild.
std::int64_t OwnPlayerGuild(GameCall& call)
{
    const std::int64_t guild = OwnGuild(call);
    if (guild == GuildStore::TownGuildId)
        throw Refusal(NOT_ALLOWED, "The player is in no guild of players.");
    return guild;
}

StoredGuild PlayerGuild(GameCall& call, std::int64_t guildId)
{
    const auto guild = Store(call).Find(guildId);
    // A guild of Type 0 is treated as if it did not exist, so it cannot be joined, applied to or
    // changed by its id. Create gives its guilds Type 1.
    if (!guild || guild->Type == 0)
        throw Refusal(NOT_FOUND, "The guild was not found.");
    return *guild;
}

void RequireFree(GameCall& call)
{
    if (OwnGuild(call) != GuildStore::TownGuildId)
        throw Refusal(NOT_ALLOWED, "The player must leave their guild first.");
}

/// A fellow member of the caller's guild, of a lower role than the caller's.
const RoleDefinition& Subordinate(GameCall& call, int targetId)
{
    if (targetId == call.AccountId)
        throw Refusal(NOT_ALLOWED, "A player cannot do that to themselves.");
    // OwnPlayerGuild refuses a caller from the town's guild, so two players who merely share the
    // town do not pass as fellow members.
    if (Store(call).GuildOf(targetId) != OwnPlayerGuild(call))
        throw Refusal(NOT_FOUND, "The player is not in this guild.");
    const RoleDefinition& target = Rules(call).RoleOf(targetId);
    // The caller's role is the first argument, and the one that has to be lower is the second.
    // ChangeRole uses the same order.
    if (!GuildRules::IsBelow(Rules(call).RoleOf(call.AccountId), target))
        throw Refusal(NOT_ALLOWED, "The player's role is not below the caller's.");
    return target;
}

// The role is sent along where the caller's own membership may be news to the client: after
// founding, joining and leaving, and at startup.
void SendOwnGuild(GameCall& call, bool withRole)
{
    call.Send(Rules(call).PushOf(OwnGuild(call)));
    if (withRole)
        call.Send(Rules(call).AccountPushOf(call.AccountId));
}

void SendJoined(GameCall& call)
{
    GuildJoinedResponse joined;
    joined.set_joined(true);
    call.Send(joined);
}

/// Every move is heard in two channels, one of them the town's, so each player may move only so often, whoever makes
/// the call. An officer's acceptance counts for the newcomer, so that a long list of applications can be worked
/// through.
void TakeMove(GameCall& call, PlayerPace& pace, int accountId)
{
    const SocketLimits& limits = call.Server.Options.Limits;
    if (pace.Take(accountId, call.Now, limits.GuildMovesAtOnce, limits.GuildMoveEvery))
        return;
    // The text tells an officer that the limit is the newcomer's and not their own.
    throw Refusal(NOT_ALLOWED, accountId == call.AccountId ? "Too many guild moves at once: wait a moment."
                                                           : "The player has changed guilds too often: wait a moment.");
}

// Moves a player from the town's guild into `guildId` with the lowest role. It does not check that
// the player is free or that the guild has room; JoinOpen and Accept do so first. The player's
// applications to all guilds end with the move.
void Join(GameCall& call, PlayerPace& pace, int accountId, std::int64_t guildId)
{
    TakeMove(call, pace, accountId);
    Store(call).RemoveApplications(accountId);
    Store(call).AddMember(guildId, accountId, Rules(call).Lowest().DefinitionId);
    GuildMoves::Moved(call, accountId, GuildStore::TownGuildId, guildId);
}

/// Takes a player back to the town's guild. A guild that has lost its last member is gone; one that has lost its
/// highest role gives it to the member who has been there longest.
void Leave(GameCall& call, int accountId)
{
    // Read before the removal, after which the store would no longer name the guild being left.
    const std::int64_t guild = Store(call).GuildOf(accountId);
    Store(call).RemoveMember(accountId);
    // Read after the removal, so an empty list means that the last member has gone. The succession
    // below takes front(), and so depends on Members listing the longest-standing member first.
    const auto rest = Store(call).Members(guild);
    const std::string& highest = Rules(call).Highest().DefinitionId;
    if (rest.empty()) {
        // Those who applied to it have lost their applications.
        for (const StoredMember& applicant : Store(call).Applications(guild))
            call.Changed.push_back(applicant.AccountId);
        // The applicants must be collected before this, while the store still knows the guild.
        // Releasing the name ends the hold that Create or ChangeSettings put on it.
        Store(call).Delete(guild);
        call.Server.Names.Release(NameKind::Guild, guild);
    } else if (std::ranges::none_of(rest, [&](const StoredMember& member) { return member.Role == highest; }))
        Store(call).SetRole(rest.front().AccountId, highest);
    GuildMoves::Moved(call, accountId, guild, GuildStore::TownGuildId);
    // An emptied guild has nobody left to refresh.
    if (!rest.empty())
        GuildMoves::Refresh(call, guild, accountId);
}

// Each filter that the request leaves empty or false lets every guild through. Stickers must all
// be present: a search for 2 and 5 finds a guild with 1, 2 and 5, but not one with only 2.
bool Matches(const GuildRules& rules, const StoredGuild& guild, const SearchGuildRequest& request)
{
    if (!request.locale().empty() && request.locale() != guild.Locale)
        return false;
    if (request.can_join() && (guild.ApplicationOnly || rules.IsFull(guild.Id)))
        return false;
    return std::ranges::all_of(request.stickers(), [&](int sticker) {
        return std::ranges::find(guild.Stickers, sticker) != guild.Stickers.end();
    });
}

void Search(GameCall& call, const SearchGuildRequest& request)
{
    // A page size of 0 becomes 1, and 200 becomes 50.
    const int pageSize = std::clamp(request.page_size(), 1, MaxPageSize);
    // Widened before multiplying, because a large page index would overflow an int: page
    // 2,000,000,000 of size 50 skips 100,000,000,000. A negative page counts as the first.
    const std::int64_t skip = std::int64_t{std::max(request.pageindex(), 0)} * pageSize;
    SearchGuildResponse answer;
    std::int64_t matched = 0;
    for (const StoredGuild& guild : Store(call).SearchPlayerGuilds(Trimmed(request.search()))) {
        // The order of the two conditions matters: matched grows only for guilds that pass the
        // filter, so pages count matches and not stored guilds. For page 2 of size 20, the first
        // 40 matches are skipped and the 41st opens the page.
        if (!Matches(Rules(call), guild, request) || matched++ < skip)
            continue;
        if (answer.guilds_size() == pageSize)
            break;
        *answer.add_guilds() = Rules(call).ToDto(guild);
    }
    call.Send(answer);
}

void SearchByTag(GameCall& call, const SearchGuildTagRequest& request)
{
    // An unknown tag is answered with an empty list, not refused.
    SearchGuildResponse answer;
    if (const auto guild = Store(call).FindByTag(Trimmed(request.tag())))
        *answer.add_guilds() = Rules(call).ToDto(*guild);
    call.Send(answer);
}

void Create(GameCall& call, PlayerPace& pace, const GuildCreateRequest& request)
{
    RequireFree(call);
    // Starts from a blank guild, where ChangeSettings lays the request over the stored one; Settle
    // serves both.
    StoredGuild guild = Rules(call).Settle({.Type = 1}, request.settings());
    guild.Tag = Rules(call).NewTag(guild.Name);
    // Taken after the settings are settled, so that settings which are refused do not use up one
    // of the player's moves.
    TakeMove(call, pace, call.AccountId);
    // The insert gives the id, which holding the name and adding the founder both need.
    const std::int64_t id = Store(call).Insert(guild);
    call.Server.Names.Hold(NameKind::Guild, id, guild.Name);

    Store(call).RemoveApplications(call.AccountId);
    Store(call).AddMember(id, call.AccountId, Rules(call).Highest().DefinitionId);
    GuildMoves::Moved(call, call.AccountId, GuildStore::TownGuildId, id);
    SendOwnGuild(call, true);
}

void ChangeSettings(GameCall& call, const GuildChangeSettingsRequest& request)
{
    Rules(call).Require(call.AccountId, "SETTINGS_CHANGE");
    const StoredGuild guild = Rules(call).Settle(PlayerGuild(call, OwnPlayerGuild(call)), request);
    Store(call).Update(guild);
    // Held again under the same guild id, because the settings may have changed the name.
    call.Server.Names.Hold(NameKind::Guild, guild.Id, guild.Name);
    SendOwnGuild(call, false);
    GuildMoves::Refresh(call, guild.Id, call.AccountId);
}

void LeaveOwn(GameCall& call, PlayerPace& pace)
{
    // Called only for its refusal: a player in the town's guild has nothing to leave. Being first,
    // it keeps such a call from using up a move.
    OwnPlayerGuild(call);
    TakeMove(call, pace, call.AccountId);
    Leave(call, call.AccountId);
    SendOwnGuild(call, true);
}

void Apply(GameCall& call, const GuildApplyApplicationRequest& request)
{
    RequireFree(call);
    const StoredGuild guild = PlayerGuild(call, request.guild_id());
    // Apply and JoinOpen divide the guilds between them: this one accepts only guilds that want
    // applications, and the other only those that do not.
    if (!guild.ApplicationOnly)
        throw Refusal(NOT_ALLOWED, "The guild takes no applications: join it.");
    // The game offers no application to a full guild, as it offers no joining.
    if (Rules(call).IsFull(guild.Id))
        throw Refusal(NOT_ALLOWED, "The guild is full.");
    Store(call).AddApplication(guild.Id, call.AccountId);
    SendOwnGuild(call, false);
    GuildMoves::Refresh(call, guild.Id, call.AccountId);
}

void JoinOpen(GameCall& call, PlayerPace& pace, const GuildJoinRequest& request)
{
    RequireFree(call);
    const StoredGuild guild = PlayerGuild(call, request.guild_id());
    if (guild.ApplicationOnly)
        throw Refusal(NOT_ALLOWED, "The guild takes members only by application.");
    if (Rules(call).IsFull(guild.Id))
        throw Refusal(NOT_ALLOWED, "The guild is full.");
    // All refusals that concern the guild come before this, so a closed or full guild costs the
    // player no move.
    Join(call, pace, call.AccountId, guild.Id);
    SendJoined(call);
    SendOwnGuild(call, true);
    GuildMoves::Refresh(call, guild.Id, call.AccountId);
}

void ListMembers(GameCall& call, const GuildMembersRequest& request)
{
    // Uses Find and not PlayerGuild, so guilds of Type 0 can be listed as well.
    if (!Store(call).Find(request.guild_id()))
        throw Refusal(NOT_FOUND, "The guild was not found.");
    GuildMembersResponse answer;
    answer.set_guild_id(request.guild_id());
    for (const StoredMember& stored : Store(call).Members(request.guild_id())) {
        GuildMemberDTO& member = *answer.add_members();
        member.set_player_id(stored.AccountId);
        member.set_name(stored.Name);
        member.set_level(stored.Level);
        member.set_xp(stored.Xp);
        // A member whose stored role is not among the rules' roles is still listed, but without a
        // role.
        if (const RoleDefinition* role = Rules(call).FindRole(stored.Role))
            *member.mutable_role() = GuildRules::ToDto(*role);
    }
    call.Send(answer);
}

void ListApplications(GameCall& call, const GuildApplicationsRequest& request)
{
    Rules(call).Require(call.AccountId, "MANAGE_APPLICATIONS");
    // The right checked above belongs to the caller's role in their own guild, so it must not open
    // the list of another one.
    if (request.guild_id() != OwnGuild(call))
        throw Refusal(NOT_ALLOWED, "Only a guild's own officers see its applications.");
    GuildApplicationsResponse answer;
    answer.set_guild_id(request.guild_id());
    for (const StoredMember& stored : Store(call).Applications(request.guild_id())) {
        GuildApplicationDTO& application = *answer.add_applications();
        application.set_player_id(stored.AccountId);
        application.set_name(stored.Name);
    }
    call.Send(answer);
}

void Kick(GameCall& call, const GuildKickRequest& request)
{
    Rules(call).Require(call.AccountId, "KICK");
    // Called for its refusals; the role it returns is not needed. It also makes sure that Leave
    // takes the target out of the caller's guild and not out of another. No TakeMove follows, so a
    // kick does not count towards anyone's pace.
    Subordinate(call, request.target_player_id());
    Leave(call, request.target_player_id());
    SendOwnGuild(call, false);
}

void ChangeRole(GameCall& call, const GuildChangeRoleRequest& request)
{
    Rules(call).Require(call.AccountId, "ROLE_CHANGE");
    // Two limits apply: the target must rank below the caller now, and the check further down
    // demands the same of the new role. Without the second, a caller could raise someone to their
    // own rank or above.
    Subordinate(call, request.target_player_id());
    const RoleDefinition* role = Rules(call).FindRole(request.target_role_definition_id());
    if (!role)
        throw Refusal(NOT_FOUND, "The role was not found.");
    if (!GuildRules::IsBelow(Rules(call).RoleOf(call.AccountId), *role))
        throw Refusal(NOT_ALLOWED, "A player can give only roles below their own.");

    Store(call).SetRole(request.target_player_id(), role->DefinitionId);
    SendOwnGuild(call, false);
    // Built after SetRole so that both messages carry the new role. The promoted player gets the
    // guild and their own account state in one push.
    const GuildPush guild = Rules(call).PushOf(OwnGuild(call));
    const GuildAccountPush promoted = Rules(call).AccountPushOf(request.target_player_id());
    call.Pushes.push_back({request.target_player_id(), SocketServer::Events({&guild, &promoted})});
    GuildMoves::Refresh(call, OwnGuild(call), call.AccountId);
}

// Gives the id back once the caller may handle applications and the target has applied to the
// caller's guild. Accept and Reject both take the id from here, so neither can act on a player who
// never applied.
int Applicant(GameCall& call, int targetId)
{
    Rules(call).Require(call.AccountId, "MANAGE_APPLICATIONS");
    if (!Store(call).HasApplied(OwnGuild(call), targetId))
        throw Refusal(NOT_FOUND, "The player has not applied to this guild.");
    return targetId;
}

void Accept(GameCall& call, PlayerPace& pace, const GuildAcceptApplicationRequest& request)
{
    const int applicant = Applicant(call, request.target_player_id());
    if (Rules(call).IsFull(OwnGuild(call)))
        throw Refusal(NOT_ALLOWED, "The guild is full.");
    // Join reports the town's guild as the one left behind, so the applicant must really be there
    // still.
    if (Store(call).GuildOf(applicant) != GuildStore::TownGuildId)
        throw Refusal(NOT_ALLOWED, "The player is in another guild by now.");
    Join(call, pace, applicant, OwnGuild(call));
    SendJoined(call);
    SendOwnGuild(call, false);
    GuildMoves::Refresh(call, OwnGuild(call), call.AccountId);
}

void Reject(GameCall& call, const GuildRejectApplicationRequest& request)
{
    const int applicant = Applicant(call, request.target_player_id());
    // Only the application to this guild goes; those to other guilds stand, unlike in Join.
    Store(call).RemoveApplication(OwnGuild(call), applicant);
    // No push tells the applicant, whose same application is meant anew from now on.
    call.Changed.push_back(applicant);
    SendOwnGuild(call, false);
}

void ListWall(GameCall& call)
{
    GuildListMessagesResponse answer;
    for (const StoredWallMessage& stored : Store(call).Wall(OwnGuild(call))) {
        GuildMessageDTO& message = *answer.add_messages();
        message.set_player_id(stored.AccountId);
        message.set_message(stored.Text);
        // Splits the time into whole seconds and the rest in nanoseconds: 1,700,000,000,123 ms
        // gives 1,700,000,000 s and 123,000,000 ns.
        const std::int64_t milliseconds = stored.Created.ToUnixMilliseconds();
        message.mutable_creation_date()->set_seconds(milliseconds / 1000);
        message.mutable_creation_date()->set_nanos(int(milliseconds % 1000) * 1'000'000);
    }
    call.Send(answer);
}

void AddToWall(GameCall& call, const GuildAddMessageRequest& request)
{
    Rules(call).Require(call.AccountId, "MANAGE_INTERNAL_MESSAGES");
    // Trimmed before the checks, so a notice of nothing but spaces counts as empty, and outer
    // spaces do not count towards the limit.
    const std::string text = Trimmed(request.message());
    if (text.empty() || text.size() > MaxWallMessageSize)
        throw Refusal(NOT_ALLOWED, "A notice has 1 to 500 characters.");
    if (!ShownText::IsPlain(text))
        throw Refusal(NOT_ALLOWED, "A notice is one line, without control characters.");
    Store(call).AddWallMessage(OwnGuild(call), call.AccountId, text, call.Now, WallLength);
    SendOwnGuild(call, false);
    GuildMoves::Refresh(call, OwnGuild(call), call.AccountId);
}

void RemoveFromWall(GameCall& call)
{
    Rules(call).Require(call.AccountId, "MANAGE_INTERNAL_MESSAGES");
    // The request names no notice, so the newest one goes. A false result means that there was
    // none.
    if (!Store(call).RemoveNewestWallMessage(OwnGuild(call)))
        throw Refusal(NOT_FOUND, "The wall is empty.");
    SendOwnGuild(call, false);
    GuildMoves::Refresh(call, OwnGuild(call), call.AccountId);
}

} // namespace

void InstallGuildCalls(GameApi& api)
{
    // One pace is shared by founding, joining, leaving and accepting, so their moves count
    // together: leaving one guild and joining another takes two. The handlers' shared pointers
    // keep it alive after this function returns.
    const auto pace = std::make_shared<PlayerPace>();
    // Turns a handler that also wants the pace into the two-argument form that Add takes. The body
    // type is deduced from the handler.
    const auto paced = [pace]<class Body>(void (*handler)(GameCall&, PlayerPace&, const Body&)) {
        return [pace, handler](GameCall& call, const Body& body) { handler(call, *pace, body); };
    };
    // The calls that only read are Repeatable; those further down that change the store are
    // Commands.
    api.Add<SearchGuildRequest>(EndpointId::GuildsSearch, CallKind::Repeatable, &Search);
    api.Add<SearchGuildTagRequest>(EndpointId::GuildsSearchTag, CallKind::Repeatable, &SearchByTag);
    api.Add<GuildMembersRequest>(EndpointId::GuildsMembers, CallKind::Repeatable, &ListMembers);
    api.Add<GuildApplicationsRequest>(EndpointId::GuildsApplication, CallKind::Repeatable, &ListApplications);
    api.Add(EndpointId::GuildsMessages, CallKind::Repeatable, &ListWall);

    api.Add<GuildCreateRequest>(EndpointId::GuildsCreate, CallKind::Command, paced(&Create));
    api.Add<GuildChangeSettingsRequest>(EndpointId::GuildsSettings, CallKind::Command, &ChangeSettings);
    // Leaving has no request body, so it cannot go through `paced` and captures the pace itself.
    api.Add(EndpointId::GuildsLeave, CallKind::Command, [pace](GameCall& call) { LeaveOwn(call, *pace); });
    api.Add<GuildApplyApplicationRequest>(EndpointId::GuildsApplicationApply, CallKind::Command, &Apply);
    api.Add<GuildJoinRequest>(EndpointId::GuildsJoin, CallKind::Command, paced(&JoinOpen));
    api.Add<GuildKickRequest>(EndpointId::GuildsKick, CallKind::Command, &Kick);
    api.Add<GuildChangeRoleRequest>(EndpointId::GuildsRole, CallKind::Command, &ChangeRole);
    api.Add<GuildAcceptApplicationRequest>(EndpointId::GuildsApplicationAccept, CallKind::Command, paced(&Accept));
    api.Add<GuildRejectApplicationRequest>(EndpointId::GuildsApplicationReject, CallKind::Command, &Reject);
    api.Add<GuildAddMessageRequest>(EndpointId::GuildsMessagesAdd, CallKind::Command, &AddToWall);
    api.Add(EndpointId::GuildsMessagesRemove, CallKind::Command, &RemoveFromWall);

    // Each startup answer thus tells the client its guild and its role, also when that is the
    // town's guild.
    api.AddStartupSection([](GameCall& call) { SendOwnGuild(call, true); });
}

} // namespace Zavrinto::Server
