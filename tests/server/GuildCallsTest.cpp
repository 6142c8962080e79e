#include "schema/guild.pb.h"
#include "schema/modules/ranking.pb.h"
#include "schema/modules/socketserver.pb.h"
#include "tests/server/support/ServerTest.h"
#include "zavcore/network/StompMessage.h"

namespace Testing {
namespace {

using namespace Zavrinto::Core;
using testing::ElementsAre;
using testing::HasSubstr;

class GuildCallsTest : public ServerTest {
protected:
    /// Guilds of at most `maxMembers` members, or as the design has them.
    explicit GuildCallsTest(int maxMembers = 0)
    {
        for (google::protobuf::Any& entry : *game.Design.mutable_content()) {
            GuildConfigurationDefinitionDTO configuration;
            if (maxMembers > 0 && entry.UnpackTo(&configuration)) {
                configuration.set_max_members_count(maxMembers);
                entry.PackFrom(configuration);
            }
        }
        Start();
        other = Register();
    }

    /// Refused or not, and why.
    std::string Refusal(const Login& player, Call call, const std::string& body = {})
    {
        const WrappedResponse answer = Send(player, call, body);
        return answer.error() == NONE ? "accepted" : answer.error_message();
    }

    void Accepted(const Login& player, Call call, const std::string& body = {})
    {
        EXPECT_EQ(Refusal(player, call, body), "accepted") << body;
        Wait(1);
    }

    GuildPush GuildOf(const Login& player) { return EntryOf<GuildPush>(Send(player, Call::Startup)); }
    std::string RoleOf(const Login& player)
    {
        return EntryOf<GuildAccountPush>(Send(player, Call::Startup)).role().definition_id();
    }

    std::int64_t Found(const std::string& body)
    {
        Accepted(me, Call::GuildsCreate, body);
        return GuildOf(me).guild().entity_id();
    }

    std::vector<std::string> Names(const SearchGuildResponse& answer)
    {
        std::vector<std::string> names;
        for (const GuildDTO& guild : answer.guilds())
            names.push_back(guild.settings().name());
        return names;
    }

    Login other;
};

TEST_F(GuildCallsTest, EveryPlayerStartsInTheTownsGuildAsItsLowestRole)
{
    const GuildPush guild = GuildOf(me);
    EXPECT_EQ(guild.guild().type(), SYSTEM);
    EXPECT_EQ(RoleOf(me), "role.member");
    EXPECT_EQ(guild.guild().members_count(), 2);
    EXPECT_EQ(Refusal(me, Call::GuildsLeave), "The player is in no guild of players.");
}

TEST_F(GuildCallsTest, OnlyTheRolesThatPermitItChangeOthers)
{
    const std::int64_t owls = Found("settings { name: ' Owls ' description: 'Night shift' stickers: [CHATTY] }");
    EXPECT_EQ(RoleOf(me), "role.leader");
    EXPECT_EQ(GuildOf(me).guild().settings().name(), "Owls");
    Accepted(other, Call::GuildsJoin, fmt::format("guild_id: {}", owls));
    const std::string meId = fmt::format("target_player_id: {}", me.accountId);
    const std::string otherId = fmt::format("target_player_id: {}", other.accountId);

    // A member may do nothing to anyone, and no one may act on a higher or equal role.
    EXPECT_EQ(Refusal(other, Call::GuildsKick, meId), "The player's role does not permit KICK.");
    EXPECT_EQ(Refusal(other, Call::GuildsRole, meId + " target_role_definition_id: 'role.member'"),
              "The player's role does not permit ROLE_CHANGE.");
    EXPECT_EQ(Refusal(other, Call::GuildsSettings, "name: 'Mine now'"),
              "The player's role does not permit SETTINGS_CHANGE.");
    EXPECT_EQ(Refusal(me, Call::GuildsRole, otherId + " target_role_definition_id: 'role.leader'"),
              "A player can give only roles below their own.");

    Accepted(me, Call::GuildsRole, otherId + " target_role_definition_id: 'role.officer'");
    EXPECT_EQ(RoleOf(other), "role.officer");
    EXPECT_EQ(Refusal(other, Call::GuildsKick, meId), "The player's role is not below the caller's.");
    EXPECT_EQ(Refusal(me, Call::GuildsKick, fmt::format("target_player_id: {}", me.accountId)),
              "A player cannot do that to themselves.");

    Accepted(me, Call::GuildsKick, otherId);
    EXPECT_EQ(GuildOf(other).guild().type(), SYSTEM);
    EXPECT_EQ(GuildOf(me).guild().members_count(), 1);
}

TEST_F(GuildCallsTest, ApplicationsWaitForAnOfficerAndForRoom)
{
    const std::int64_t owls = Found("settings { name: 'Owls' application_only: true }");
    const std::string join = fmt::format("guild_id: {}", owls);
    EXPECT_EQ(Refusal(other, Call::GuildsJoin, join), "The guild takes members only by application.");
    Accepted(other, Call::GuildsApplicationApply, join);
    EXPECT_EQ(Refusal(other, Call::GuildsApplication, join), "The player's role does not permit MANAGE_APPLICATIONS.");

    const auto applications = EntryOf<GuildApplicationsResponse>(Send(me, Call::GuildsApplication, join));
    ASSERT_EQ(applications.applications_size(), 1);
    EXPECT_EQ(applications.applications(0).player_id(), other.accountId);

    Accepted(me, Call::GuildsApplicationAccept, fmt::format("target_player_id: {}", other.accountId));
    EXPECT_EQ(GuildOf(other).guild().entity_id(), owls);
    EXPECT_EQ(Refusal(me, Call::GuildsApplicationReject, fmt::format("target_player_id: {}", other.accountId)),
              "The player has not applied to this guild.");

    const auto members = EntryOf<GuildMembersResponse>(Send(other, Call::GuildsMembers, join));
    ASSERT_EQ(members.members_size(), 2);
    EXPECT_EQ(members.members(0).role().definition_id(), "role.leader");
    EXPECT_EQ(members.members(1).role().definition_id(), "role.member");
}

class SmallGuildsTest : public GuildCallsTest {
protected:
    SmallGuildsTest() : GuildCallsTest(2) {}
};

TEST_F(SmallGuildsTest, AFullGuildTakesNeitherNewcomersNorApplications)
{
    const std::int64_t open = Found("settings { name: 'Owls' }");
    Accepted(other, Call::GuildsJoin, fmt::format("guild_id: {}", open));
    const Login third = Register();
    EXPECT_EQ(Refusal(third, Call::GuildsJoin, fmt::format("guild_id: {}", open)), "The guild is full.");

    Accepted(other, Call::GuildsLeave);
    Accepted(me, Call::GuildsLeave);
    const std::int64_t closed = Found("settings { name: 'Larks' application_only: true }");
    const std::string larks = fmt::format("guild_id: {}", closed);
    Accepted(other, Call::GuildsApplicationApply, larks);
    Accepted(me, Call::GuildsApplicationAccept, fmt::format("target_player_id: {}", other.accountId));
    EXPECT_EQ(Refusal(third, Call::GuildsApplicationApply, larks), "The guild is full.");
    EXPECT_EQ(EntryOf<GuildApplicationsResponse>(Send(me, Call::GuildsApplication, larks)).applications_size(), 0);
}

TEST_F(GuildCallsTest, AGuildOutlivesItsLeaderButNotItsLastMember)
{
    const std::int64_t owls = Found("settings { name: 'Owls' }");
    Accepted(other, Call::GuildsJoin, fmt::format("guild_id: {}", owls));
    Accepted(me, Call::GuildsLeave);
    EXPECT_EQ(RoleOf(other), "role.leader");
    Accepted(other, Call::GuildsLeave);
    EXPECT_EQ(Refusal(me, Call::GuildsJoin, fmt::format("guild_id: {}", owls)), "The guild was not found.");
}

TEST_F(GuildCallsTest, SettingsAreCheckedWhateverTheClientSends)
{
    Found("settings { name: 'Owls' }");
    const std::vector<std::pair<std::string, std::string>> refused{
        {"name: 'ab'", "A guild's name has 3 to 32 characters, and no control characters."},
        {"name: 'Tab\\tbed'", "A guild's name has 3 to 32 characters, and no control characters."},
        {"name: 'Lamplighters'", "Another guild has that name."},
        {"name: 'Owls' locale: 'de_DE; DROP'", "The guild's language is not known."},
        {"name: 'Owls' stickers: [COMPETITIVE]", "That sticker is not allowed."},
    };
    for (const auto& [body, why] : refused)
        EXPECT_EQ(Refusal(me, Call::GuildsSettings, body), why) << body;

    Accepted(me, Call::GuildsSettings, "name: '<b>Owls</b>' locale: 'de_DE' stickers: [SUPPORTIVE, SUPPORTIVE]");
    const GuildDTO guild = GuildOf(me).guild();
    EXPECT_EQ(guild.settings().name(), "<b>Owls</b>");
    EXPECT_EQ(guild.settings().tag(), "OWLS");
    EXPECT_THAT(guild.stickers(), ElementsAre(SUPPORTIVE));
}

TEST_F(GuildCallsTest, SearchesFindPlayerGuildsByNameFiltersOrTag)
{
    const auto search = [&](const std::string& body) {
        return Names(EntryOf<SearchGuildResponse>(Send(me, Call::GuildsSearch, body)));
    };
    EXPECT_THAT(search("page_size: 20"), ElementsAre("Lamplighters", "Harbour Folk", "Rooftop Gardeners"));
    EXPECT_THAT(search("page_size: 20 search: 'o'"), ElementsAre("Harbour Folk", "Rooftop Gardeners"));
    EXPECT_THAT(search("page_size: 20 search: '%'"), ElementsAre());
    EXPECT_THAT(search("page_size: 20 can_join: true"), ElementsAre("Lamplighters", "Rooftop Gardeners"));
    EXPECT_THAT(search("page_size: 20 locale: 'de_DE'"), ElementsAre("Harbour Folk"));
    EXPECT_THAT(search("page_size: 20 stickers: [CHATTY, SUPPORTIVE]"), ElementsAre("Lamplighters"));
    EXPECT_THAT(search("page_size: 1 pageIndex: 1"), ElementsAre("Harbour Folk"));

    // The client sends the tag with a space after it.
    const auto byTag = EntryOf<SearchGuildResponse>(Send(me, Call::GuildsSearchTag, "tag: 'roof '"));
    EXPECT_THAT(Names(byTag), ElementsAre("Rooftop Gardeners"));
    EXPECT_EQ(byTag.guilds(0).members_count(), 4);
}

TEST_F(GuildCallsTest, TheWallIsWrittenByTheRoleThatManagesIt)
{
    const std::int64_t owls = Found("settings { name: 'Owls' }");
    Accepted(other, Call::GuildsJoin, fmt::format("guild_id: {}", owls));
    Accepted(me, Call::GuildsMessagesAdd, "message: 'First'");
    Accepted(me, Call::GuildsMessagesAdd, "message: '<i>Second</i>'");
    EXPECT_EQ(Refusal(other, Call::GuildsMessagesAdd, "message: 'Mine'"),
              "The player's role does not permit MANAGE_INTERNAL_MESSAGES.");
    EXPECT_EQ(Refusal(other, Call::GuildsMessagesRemove),
              "The player's role does not permit MANAGE_INTERNAL_MESSAGES.");
    EXPECT_EQ(Refusal(me, Call::GuildsMessagesAdd, "message: '   '"), "A notice has 1 to 500 characters.");

    Accepted(me, Call::GuildsMessagesRemove);
    const auto wall = EntryOf<GuildListMessagesResponse>(Send(other, Call::GuildsMessages));
    ASSERT_EQ(wall.messages_size(), 1);
    EXPECT_EQ(wall.messages(0).message(), "First");
    EXPECT_EQ(wall.messages(0).player_id(), me.accountId);
}

TEST_F(GuildCallsTest, TheRankingHasTheTopAndThePlacesAroundThePlayer)
{
    for (int i = 0; i < 12; ++i)
        Send(Register(), Call::Startup);
    Send(me, Call::Startup);
    const auto ranking = EntryOf<RankingResponse>(Send(other, Call::RankingPlayerAround));
    EXPECT_EQ(ranking.ranking_name(), "player-level");
    EXPECT_EQ(ranking.requested_entity_id(), std::to_string(other.accountId));
    std::vector<std::int64_t> places;
    for (const RankingEntryDTO& entry : ranking.ranking())
        places.push_back(entry.rank());
    // Equal levels rank by age, so the second player is second.
    EXPECT_THAT(places, ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

class GuildChatTest : public GuildCallsTest {
protected:
    struct Client {
        explicit Client(GuildChatTest& test, const Login& player) : Socket(test.server->Port())
        {
            const std::string passcode = EntryOf<SocketLoginResponse>(test.Send(player, Call::Startup)).token();
            Socket.Send(StompMessage("CONNECT", {{"passcode", passcode}}).ToString());
            Next();
            Socket.Send(StompMessage("SUBSCRIBE", {{"destination", "/queue/"}}).ToString());
            Greeting = Next();
        }

        StompMessage Next() { return StompMessage::FromMessage(Socket.Receive().value()); }

        void Say(const std::string& channel, const std::string& text, const std::string& receipt)
        {
            StompMessage frame("SEND", fmt::format(R"({{"message":"{}","customData":{{}}}})", text),
                               {{"X-SocketServer-Plugin", "chat"},
                                {"X-SocketServer-Method", "send"},
                                {"X-SocketServer-Topic", channel},
                                {"receipt", receipt}});
            Socket.Send(frame.ToString());
        }

        RawSocket Socket;
        StompMessage Greeting;
    };
};

TEST_F(GuildChatTest, OnlyMembersSpeakInAGuildsChannelAndTheServerNamesTheAuthor)
{
    const std::int64_t owls = Found("settings { name: 'Owls' }");
    const std::string channel = fmt::format("guild-{}", owls);
    Client mine(*this, me);
    Client theirs(*this, other);
    EXPECT_THAT(mine.Greeting.Body(), HasSubstr("\"" + channel + "\""));
    EXPECT_THAT(theirs.Greeting.Body(), HasSubstr("\"guild-1\""));

    theirs.Say(channel, "Let me in", "1");
    EXPECT_EQ(theirs.Next().Command(), "ERROR");

    Accepted(other, Call::GuildsJoin, fmt::format("guild_id: {}", owls));
    // The newcomer leaves the town's channel for the guild's; the members hear of it.
    const StompMessage joinedPush = theirs.Next();
    EXPECT_EQ(joinedPush["X-SocketServer-Plugin"], "chat");
    EXPECT_EQ(joinedPush["X-SocketServer-Method"], "user-left");
    EXPECT_EQ(theirs.Next()["X-SocketServer-Method"], "joined-channel");
    EXPECT_EQ(mine.Next()["X-SocketServer-Method"], "user-joined");
    EXPECT_EQ(mine.Next()["X-SocketServer-Plugin"], "events");

    theirs.Say(channel, "<color=red>Hi</color>", "2");
    EXPECT_EQ(theirs.Next().Command(), "RECEIPT");
    for (Client* client : {&mine, &theirs}) {
        const StompMessage line = client->Next();
        EXPECT_EQ(line["X-SocketServer-Method"], "send");
        EXPECT_EQ(line["X-SocketServer-Topic"], channel);
        EXPECT_THAT(line.Body(),
                    HasSubstr(fmt::format(R"("user":{},"message":"<color=red>Hi</color>")", other.accountId)));
    }
}

} // namespace
} // namespace Testing
