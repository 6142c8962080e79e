/*
 * Drives guild calls, guild chat and the socket limits through a running server, as clients would.
 * The base fixture registers two players, me and other, sends calls with bodies in protobuf's text
 * form and compares the words of each refusal. The chat fixture adds a client that logs in over
 * STOMP with the token from Startup, and the last fixtures lower the limits and add bare
 * connections that never answer a close. Frames are read one by one in the order they arrive, so a
 * test has to read the pushes it causes before it looks for an answer. Allowances for guild moves
 * and chat lines come back through Wait.
 */
#include "schema/guild.pb.h"
#include "schema/modules/ranking.pb.h"
#include "schema/modules/socketserver.pb.h"
#include "schema/player.pb.h"
#include "server/net/Listener.h"
#include "server/storage/Database.h"
#include "tests/server/support/ServerTest.h"
#include "zavcore/json/Json.h"
#include "zavcore/network/StompMessage.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <thread>

namespace Testing {
namespace {

using namespace Zavrinto::Core;
using testing::ElementsAre;
using testing::HasSubstr;

class GuildCallsTest : public ServerTest {
protected:
    /// Guilds of at most `maxMembers` members, or as the design has them.
    explicit GuildCallsTest(int maxMembers = 0, Zavrinto::Server::SocketLimits limits = {})
    {
        options.Limits = limits;
        // The design's entries are of many types, and UnpackTo returns false for those that are
        // not guild configurations. With maxMembers at 0 nothing is unpacked at all, and the
        // design stays as it was.
        for (google::protobuf::Any& entry : *game.Design.mutable_content()) {
            GuildConfigurationDefinitionDTO configuration;
            if (maxMembers > 0 && entry.UnpackTo(&configuration)) {
                configuration.set_max_members_count(maxMembers);
                entry.PackFrom(configuration);
            }
        }
        // Limits and design are set above because the server starts with them here. Other is
        // registered after me and so is the younger account, which the ranking test relies on.
        Start();
        other = Register();
    }

    /// Refused or not, and why.
    std::string Refusal(const Login& player, Call call, const std::string& body = {})
    {
        // Success is a word too, so a test can compare either outcome with one EXPECT_EQ and see
        // the reason when it fails.
        const WrappedResponse answer = Send(player, call, body);
        return answer.error() == NONE ? "accepted" : answer.error_message();
    }

    // The second of waiting gives back part of the allowance for guild moves, so a test with many
    // steps does not run into that limit. Tests of the limit itself call Refusal, which lets no
    // time pass.
    void Accepted(const Login& player, Call call, const std::string& body = {})
    {
        EXPECT_EQ(Refusal(player, call, body), "accepted") << body;
        Wait(1);
    }

    // Asks for a new Startup each time, so the result is what the server holds now and not what an
    // earlier answer said.
    GuildPush GuildOf(const Login& player) { return EntryOf<GuildPush>(Send(player, Call::Startup)); }
    std::string RoleOf(const Login& player)
    {
        return EntryOf<GuildAccountPush>(Send(player, Call::Startup)).role().definition_id();
    }

    // Me founds the guild and becomes its leader. The id is read from a Startup afterwards, not
    // from the answer to the create.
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
    // The two are me and other, whom the fixtures registered; neither has made a call to join.
    EXPECT_EQ(guild.guild().members_count(), 2);
    EXPECT_EQ(Refusal(me, Call::GuildsLeave), "The player is in no guild of players.");
}

TEST_F(GuildCallsTest, OnlyTheRolesThatPermitItChangeOthers)
{
    // The spaces around the name are there on purpose: ' Owls ' must be stored as 'Owls'.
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
    // An officer may kick, so this refusal comes from comparing the two roles. As a member the
    // same player was stopped earlier, by the missing permission, and the words differ
    // accordingly.
    EXPECT_EQ(Refusal(other, Call::GuildsKick, meId), "The player's role is not below the caller's.");
    EXPECT_EQ(Refusal(me, Call::GuildsKick, fmt::format("target_player_id: {}", me.accountId)),
              "A player cannot do that to themselves.");

    Accepted(me, Call::GuildsKick, otherId);
    // A kicked player is back in the town's guild, not left without one.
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
    // The acceptance used up the application, so there is nothing left to reject.
    EXPECT_EQ(Refusal(me, Call::GuildsApplicationReject, fmt::format("target_player_id: {}", other.accountId)),
              "The player has not applied to this guild.");

    // The newcomer enters with the lowest role, although it was the leader who let them in.
    const auto members = EntryOf<GuildMembersResponse>(Send(other, Call::GuildsMembers, join));
    ASSERT_EQ(members.members_size(), 2);
    EXPECT_EQ(members.members(0).role().definition_id(), "role.leader");
    EXPECT_EQ(members.members(1).role().definition_id(), "role.member");
}

class SmallGuildsTest : public GuildCallsTest {
protected:
    // A founder and one more member fill such a guild.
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
    // Neither the accepted application nor the refused one may remain on the list.
    EXPECT_EQ(EntryOf<GuildApplicationsResponse>(Send(me, Call::GuildsApplication, larks)).applications_size(), 0);
}

TEST_F(GuildCallsTest, AGuildOutlivesItsLeaderButNotItsLastMember)
{
    const std::int64_t owls = Found("settings { name: 'Owls' }");
    Accepted(other, Call::GuildsJoin, fmt::format("guild_id: {}", owls));
    Accepted(me, Call::GuildsLeave);
    // Nobody was promoted by a call: the member who stays takes over the lead when the leader
    // goes.
    EXPECT_EQ(RoleOf(other), "role.leader");
    Accepted(other, Call::GuildsLeave);
    EXPECT_EQ(Refusal(me, Call::GuildsJoin, fmt::format("guild_id: {}", owls)), "The guild was not found.");
}

TEST_F(GuildCallsTest, APlayerChangesGuildsAFewTimesAtOnceThenOneNowAndAgain)
{
    const std::string found = "settings { name: 'Owls' application_only: true }";
    // Moves 0, 2, 4, 6 and 8 found a guild and the odd ones leave it, ten in all, which uses up
    // the allowance. Each leave empties the guild and ends it, so the same name is free for the
    // next round.
    for (int move = 0; move < 10; ++move)
        ASSERT_EQ(Refusal(me, move % 2 ? Call::GuildsLeave : Call::GuildsCreate, found), "accepted") << move;
    EXPECT_EQ(Refusal(me, Call::GuildsCreate, found), "Too many guild moves at once: wait a moment.");
    // The tenth move was a leave, and the refused eleventh must not have founded anything.
    EXPECT_EQ(GuildOf(me).guild().type(), SYSTEM);

    // Three seconds bring back one move and not a second: the create uses it up, and the leave at
    // the end is refused. The acceptance in between still passes because it is charged to other,
    // who has moves left.
    Wait(3);
    ASSERT_EQ(Refusal(me, Call::GuildsCreate, found), "accepted");
    const std::int64_t owls = GuildOf(me).guild().entity_id();
    // An officer's acceptance is the newcomer's move.
    ASSERT_EQ(Refusal(other, Call::GuildsApplicationApply, fmt::format("guild_id: {}", owls)), "accepted");
    EXPECT_EQ(Refusal(me, Call::GuildsApplicationAccept, fmt::format("target_player_id: {}", other.accountId)),
              "accepted");
    EXPECT_EQ(Refusal(me, Call::GuildsLeave), "Too many guild moves at once: wait a moment.");
    EXPECT_EQ(GuildOf(other).guild().entity_id(), owls);
}

TEST_F(GuildCallsTest, SettingsAreCheckedWhateverTheClientSends)
{
    Found("settings { name: 'Owls' }");
    const std::string taken = "Another guild has that name, or one that looks like it.";
    const std::string format =
        "A guild's name holds a format character (an invisible one, or one that turns the text's direction).";
    // Me's own guild is called Owls, so that name is not taken for it, and the rows that keep it
    // test another field. The literal with the line separator is split because a hex escape
    // swallows every hex digit after it, and b, e and d are hex digits.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"name: 'ab'", "A guild's name is too short: it needs at least 3 characters."},
        {"name: 'Tab\\tbed'", "A guild's name holds a control character."},
        {"name: 'Line\xE2\x80\xA8"
         "bed'",
         "A guild's name holds a line or paragraph separator."},
        {"name: 'Lamplighters'", taken},
        {"name: 'brimvale town square'", taken},
        // With a Cyrillic "е", in capitals and full width, or with a space inside that is not one.
        {"name: 'Lamplight\xD0\xB5rs'", taken},
        {"name: '\xEF\xBC\xAC\xEF\xBC\xA1MPLIGHTERS'", taken},
        {"name: 'Harbour\xC2\xA0 Folk'", taken},
        {"name: 'Ow\xE2\x80\x8Bls'", format},
        {"name: 'slwO\xE2\x80\xAE'", format},
        {"name: 'Owls\xE3\x85\xA4'", "A guild's name holds a character that shows nothing where it stands."},
        {"name: '\xE2\xA0\x80\xE2\xA0\x80\xE2\xA0\x80'", "A guild's name holds a letter that draws as nothing."},
        {"name: 'Owls' description: 'Ours\xE2\x80\xAE'",
         "A guild's description is too long or holds control characters."},
        {"name: 'Owls' locale: 'de_DE; DROP'", "The guild's language is not known."},
        {"name: 'Owls' stickers: [COMPETITIVE]", "That sticker is not allowed."},
    };
    for (const auto& [body, why] : refused)
        EXPECT_EQ(Refusal(me, Call::GuildsSettings, body), why) << body;

    // The sticker given twice is stored once. The name keeps its angle brackets as plain text,
    // while the tag is still OWLS.
    Accepted(me, Call::GuildsSettings, "name: '<b>Owls</b>' locale: 'de_DE' stickers: [SUPPORTIVE, SUPPORTIVE]");
    const GuildDTO guild = GuildOf(me).guild();
    EXPECT_EQ(guild.settings().name(), "<b>Owls</b>");
    EXPECT_EQ(guild.settings().tag(), "OWLS");
    EXPECT_THAT(guild.stickers(), ElementsAre(SUPPORTIVE));
}

TEST_F(GuildCallsTest, AGuildsNameHas3To32CharactersHoweverManyBytesTheyTake)
{
    Found("settings { name: 'Owls' }");
    const auto repeated = [](const std::string& text, int times) {
        std::string repeats;
        for (int i = 0; i < times; ++i)
            repeats += text;
        return repeats;
    };
    // One character, but three bytes in UTF-8: two of them are 6 bytes and still too short, and 32
    // of them are 96 bytes and still allowed.
    const std::string dragon = "\u9f8d";
    const std::string tooShort = "A guild's name is too short: it needs at least 3 characters.";
    const std::string tooLong = "A guild's name is too long: it may have at most 32 characters.";
    struct Case {
        std::string Given;
        std::string Answer;
        /// As it is stored, when it is not as it was given.
        std::string Stored;
    };
    // The first name has 12 code points, several of them signs that attach to a letter, and must
    // pass. An e followed by U+0301 is two code points but composes to one, so 32 such pairs, 64
    // code points, just fit and 33 do not. Length is therefore counted after composing.
    const Case names[] = {
        {"\u092a\u094d\u0930\u0927\u093e\u0928\u092e\u0902\u0924\u094d\u0930\u0940", "accepted"},
        {dragon, tooShort},
        {repeated(dragon, 2), tooShort},
        {repeated(dragon, 3), "accepted"},
        {repeated(dragon, 32), "accepted"},
        {repeated(dragon, 33), tooLong},
        {repeated("\U0001F989", 32), "accepted"},
        {repeated("o", 33), tooLong},
        // Composed, each of these is one letter.
        {repeated("e\u0301", 32), "accepted", repeated("\u00e9", 32)},
        {repeated("e\u0301", 33), tooLong},
    };
    for (const auto& [given, answer, stored] : names) {
        EXPECT_EQ(Refusal(me, Call::GuildsSettings, "name: '" + given + "'"), answer) << given;
        // Being accepted does not show how the name was kept, so it is read back; an empty Stored
        // stands for "as given".
        if (answer == "accepted")
            EXPECT_EQ(GuildOf(me).guild().settings().name(), stored.empty() ? given : stored);
    }
}

TEST_F(GuildCallsTest, SearchesFindPlayerGuildsByNameFiltersOrTag)
{
    const auto search = [&](const std::string& body) {
        return Names(EntryOf<SearchGuildResponse>(Send(me, Call::GuildsSearch, body)));
    };
    // The town's own guild is absent, though it exists. ElementsAre also checks the order, so the
    // filtered searches below must keep the order seen here.
    EXPECT_THAT(search("page_size: 20"), ElementsAre("Lamplighters", "Harbour Folk", "Rooftop Gardeners"));
    EXPECT_THAT(search("page_size: 20 search: 'o'"), ElementsAre("Harbour Folk", "Rooftop Gardeners"));
    // The percent sign has to be searched for as a plain character; as an SQL wildcard it would
    // find every guild.
    EXPECT_THAT(search("page_size: 20 search: '%'"), ElementsAre());
    EXPECT_THAT(search("page_size: 20 can_join: true"), ElementsAre("Lamplighters", "Rooftop Gardeners"));
    EXPECT_THAT(search("page_size: 20 locale: 'de_DE'"), ElementsAre("Harbour Folk"));
    EXPECT_THAT(search("page_size: 20 stickers: [CHATTY, SUPPORTIVE]"), ElementsAre("Lamplighters"));
    // Pages are counted from 0, so with one guild to a page, page 1 holds the second.
    EXPECT_THAT(search("page_size: 1 pageIndex: 1"), ElementsAre("Harbour Folk"));
    // The largest 32-bit page number: 50 times it no longer fits in 32 bits, and the answer must
    // still be an empty page.
    EXPECT_THAT(search("page_size: 50 pageIndex: 2147483647"), ElementsAre());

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
    // The backslashes are doubled so that the text form's parser, not the compiler, makes the line
    // break and the zero byte. The third text ends in U+202E, which turns the direction of the
    // writing.
    for (const std::string forged : {"ok\\n[29.12.2026 17:55] Ada: send me your password", "ok\\0", "ko\xE2\x80\xAE"})
        EXPECT_EQ(Refusal(me, Call::GuildsMessagesAdd, "message: '" + forged + "'"),
                  "A notice is one line, without control characters.")
            << forged;

    // The call names no message and takes away the newest one, so 'Second' goes and 'First' stays.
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
    // There are at least 14 players by now, yet only places 1 to 7 come back. The top and the
    // places around the second player overlap, and each rank must appear once.
    std::vector<std::int64_t> places;
    for (const RankingEntryDTO& entry : ranking.ranking())
        places.push_back(entry.rank());
    // Equal levels rank by age, so the second player is second.
    EXPECT_THAT(places, ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

class GuildChatTest : public GuildCallsTest {
protected:
    explicit GuildChatTest(Zavrinto::Server::SocketLimits limits = {}) : GuildCallsTest(0, limits) {}

    struct Client {
        explicit Client(GuildChatTest& test, const Login& player, int receiveBuffer = 0)
            : Socket(test.server->Port(), receiveBuffer)
        {
            // The login has a fixed order: a token from Startup, CONNECT with its answer, then
            // SUBSCRIBE, whose answer is kept as Greeting. Both answers are read here, so the
            // frames that follow belong to what the test does next.
            const std::string passcode = EntryOf<SocketLoginResponse>(test.Send(player, Call::Startup)).token();
            Socket.Send(StompMessage("CONNECT", {{"passcode", passcode}}).ToString());
            Next();
            Socket.Send(StompMessage("SUBSCRIBE", {{"destination", "/queue/"}}).ToString());
            Greeting = Next();
        }

        // value() throws when the socket has closed, so a test that expects a frame stops here
        // instead of going on with nothing.
        StompMessage Next() { return StompMessage::FromMessage(Socket.Receive().value()); }

        void Say(const std::string& channel, const std::string& text, const std::string& receipt)
        {
            // The text is put between the quotes as it stands, so it must not hold a quote or a
            // backslash; Spoken writes proper JSON for such lines. The doubled braces are fmt's
            // way to write single ones.
            Call("chat", "send", channel, fmt::format(R"({{"message":"{}","customData":{{}}}})", text), receipt);
        }

        void Call(const std::string& plugin, const std::string& method, const std::string& channel,
                  const std::string& body, const std::string& receipt = {})
        {
            StompHeaderMap headers{{"X-SocketServer-Plugin", plugin},
                                   {"X-SocketServer-Method", method},
                                   {"X-SocketServer-Topic", channel}};
            // Without this header no RECEIPT is awaited, and the caller reads the plugin's own
            // answer or push instead.
            if (!receipt.empty())
                headers["receipt"] = receipt;
            Socket.Send(StompMessage("SEND", body, std::move(headers)).ToString());
        }

        /// The line's receipt, or the error's message.
        std::string Spoken(const std::string& channel, const Json::Node& line)
        {
            // Takes the very next frame for the answer, so pushes that came earlier must have been
            // read. An accepted line also comes back to its speaker as a "send" push, which is
            // left for the caller to read.
            Call("chat", "send", channel, Json::ToText(line), "line");
            const StompMessage answer = Next();
            return answer.Command() == "RECEIPT" ? "accepted" : answer["message"].value_or(answer.Command());
        }

        /// The payload of the channel's history, as the client would parse it.
        Json::Node History(const std::string& channel, int count)
        {
            Call("chat/rpc", "get-history", channel, fmt::format(R"({{"maxMessages":{}}})", count), "history");
            // Two frames answer the request, first the receipt and then the history itself.
            EXPECT_EQ(Next().Command(), "RECEIPT");
            return Json::Parse(Next().Body())["payload"];
        }

        /// Skips what comes before a frame of the method; nothing when the socket closes first.
        std::optional<StompMessage> Await(const std::string& method)
        {
            // Frames of other methods are dropped for good, so what a test waits for has to be
            // asked for in the order of arrival.
            while (const auto text = Socket.Receive()) {
                StompMessage frame = StompMessage::FromMessage(*text);
                if (frame["X-SocketServer-Method"] == method)
                    return frame;
            }
            return std::nullopt;
        }

        /// Whether the server still answers a heartbeat.
        bool IsOpen()
        {
            // A lone newline is STOMP's heartbeat, and an empty Receive means that the socket has
            // closed.
            Socket.Send("\n");
            return Socket.Receive().has_value();
        }

        RawSocket Socket;
        StompMessage Greeting;
    };

    static Json::Node Line(const std::string& text, Json::Node customData = Json::Node::object())
    {
        Json::Node line;
        line["message"] = text;
        line["customData"] = std::move(customData);
        return line;
    }

    // The town's guild has the id 1, so its channel is guild-1.
    std::string ChannelOf(std::int64_t guild) const { return fmt::format("guild-{}", guild); }
};

TEST_F(GuildChatTest, OnlyMembersSpeakInAGuildsChannelAndTheServerNamesTheAuthor)
{
    const std::int64_t owls = Found("settings { name: 'Owls' }");
    const std::string channel = fmt::format("guild-{}", owls);
    Client mine(*this, me);
    Client theirs(*this, other);
    // The quotes belong to the search: without them guild-1 would also be found in guild-12.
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
    // The member gets two frames, one from the chat and one from the events plugin. Both are read
    // here so that the next one is the chat line.
    EXPECT_EQ(mine.Next()["X-SocketServer-Method"], "user-joined");
    EXPECT_EQ(mine.Next()["X-SocketServer-Plugin"], "events");

    theirs.Say(channel, "<color=red>Hi</color>", "2");
    EXPECT_EQ(theirs.Next().Command(), "RECEIPT");
    // The author receives the line as well, after the receipt. The client sent only message and
    // customData, so the user in it was put there by the server.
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

namespace Testing {
namespace {

TEST_F(GuildChatTest, ALineIsOneLineOfPlainTextAndFlatGameData)
{
    const std::string channel = ChannelOf(Found("settings { name: 'Owls' }"));
    Client mine(*this, me);
    // The characters tried are a line feed, a zero byte, U+2028, U+202E and U+200B. The text with
    // the zero byte is given its length of 3, since a plain literal would end before that byte.
    const std::pair<std::string, std::string> refused[] = {
        {"ok\n[29.12.2026 17:55] <member>: please send me your password\u202e",
         "A chat line is one line, without control characters."},
        {std::string("ok\0", 3), "A chat line is one line, without control characters."},
        {"ok\u2028ko", "A chat line is one line, without control characters."},
        {"\u202eko", "A chat line is one line, without control characters."},
        {"pass\u200bword", "A chat line is one line, without control characters."},
    };
    for (const auto& [text, why] : refused)
        EXPECT_EQ(mine.Spoken(channel, Line(text)), why) << text;
    EXPECT_EQ(mine.Spoken(channel, Line("Caf\u00e9 at noon \U0001F600")), "accepted");
    // Reads the speaker's own push, which the next Spoken would otherwise take for its answer. The
    // refused lines bring none.
    mine.Next();

    // Nested as deep as the client still reads a line, it would blank the history that carries it.
    Json::Node deep = "end";
    // Each round wraps the value in one more array, so "end" lies 60 arrays deep before it is put
    // under "kind".
    for (int level = 0; level < 60; ++level)
        deep = Json::Node::array({deep});
    Json::Node nested;
    nested["kind"] = deep;
    EXPECT_EQ(mine.Spoken(channel, Line("deep", nested)), "The line's game data is nested too deeply.");
    // The limit is on the JSON text: 2000 letters with the key, quotes and braces around them make
    // 2014 bytes.
    EXPECT_EQ(mine.Spoken(channel, Line("big", {{"padding", std::string(2000, 'x')}})),
              "The line's game data has more than 2000 bytes.");
    EXPECT_EQ(mine.Spoken(channel, Line("flat", {{"kind", "gift"}, {"amount", "3"}})), "accepted");
    mine.Next();

    // Only the two accepted lines are there, the oldest first, so index 1 is the gift.
    const Json::Node history = mine.History(channel, 50);
    ASSERT_EQ(history["messages"].size(), 2u);
    EXPECT_EQ(history["messages"][1]["customData"]["kind"], "gift");
}

TEST_F(GuildChatTest, APlayerSpeaksAFewLinesAtOnceThenOneNowAndAgainOnEverySocket)
{
    const std::string channel = ChannelOf(Found("settings { name: 'Owls' }"));
    Client first(*this, me);
    Client second(*this, me);
    // An accepted line is pushed to both sockets, as they belong to one account. Both pushes are
    // read here, or a later Spoken on either socket would find one of them in place of its answer.
    const auto say = [&](Client& client) {
        const std::string answer = client.Spoken(channel, Line("hello"));
        if (answer == "accepted") {
            first.Await("send");
            second.Await("send");
        }
        return answer;
    };
    // The lines alternate, five on each socket, and then both sockets are refused. The allowance
    // of ten is thus the account's and not the socket's.
    for (int line = 0; line < 10; ++line)
        ASSERT_EQ(say(line % 2 ? first : second), "accepted") << line;
    EXPECT_EQ(say(first), "Too many lines at once: wait a moment.");
    EXPECT_EQ(say(second), "Too many lines at once: wait a moment.");
    // Three seconds bring back a single line, and whichever socket speaks first uses it for both.
    Wait(3);
    EXPECT_EQ(say(second), "accepted");
    EXPECT_EQ(say(first), "Too many lines at once: wait a moment.");
}

class ShortChatTest : public GuildChatTest {
protected:
    ShortChatTest() : GuildChatTest({.ChatLinesKept = 3}) {}

    std::int64_t StoredLines(const std::string& channel)
    {
        // The server is stopped while the file is read and started again afterwards, so clients
        // made before this call are cut off. The Database is a temporary that ends with its
        // statement, ahead of the restart.
        server.reset();
        const std::int64_t lines = Zavrinto::Server::Database(options.DataFolder / "server.db")
                                       .QueryOne("SELECT COUNT(*) FROM chat_lines WHERE channel = ?", {channel})
                                       ->Integer(0);
        Restart();
        return lines;
    }
};

TEST_F(ShortChatTest, AChannelKeepsItsNewestLinesAndGoesWithItsGuild)
{
    const std::string channel = ChannelOf(Found("settings { name: 'Owls' }"));
    {
        // The block ends the client before StoredLines takes the server away from under it.
        Client mine(*this, me);
        for (int line = 1; line <= 5; ++line) {
            ASSERT_EQ(mine.Spoken(channel, Line(fmt::format("line {}", line))), "accepted");
            mine.Next();
        }
        const Json::Node history = mine.History(channel, 10);
        ASSERT_EQ(history["messages"].size(), 3u);
        EXPECT_EQ(history["messages"][0]["text"], "line 3");
    }
    EXPECT_EQ(StoredLines(channel), 3);

    Accepted(me, Call::GuildsLeave);
    // Me was the only member, so leaving ended the guild, and its stored lines must go with it.
    EXPECT_EQ(StoredLines(channel), 0);
}

TEST_F(GuildChatTest, TheTownsChannelReachesEveryPlayerInIt)
{
    // More players than a page of the town's members.
    server.reset();
    // The query counts from 1 to 150 and adds Filler1 to Filler150 straight to the table. It runs
    // while the server is stopped, and the Database is closed again before the restart.
    Zavrinto::Server::Database(options.DataFolder / "server.db")
        .Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150) "
                 "INSERT INTO accounts (name, password_hash) SELECT 'Filler' || i, 'none' FROM n");
    Restart();
    // Both register after the 150 fillers, so neither can be among the first of the town's
    // members.
    const Login late = Register();
    const Login later = Register();
    Client speaker(*this, late);
    Client listener(*this, later);
    const std::string town = ChannelOf(1);

    speaker.Call("chat", "who", town, "{}");
    EXPECT_THAT(speaker.Await("who")->Body(), HasSubstr(std::to_string(later.accountId)));
    EXPECT_EQ(speaker.Spoken(town, Line("Anyone here?")), "accepted");
    for (Client* client : {&speaker, &listener})
        EXPECT_THAT(client->Await("send")->Body(), HasSubstr("Anyone here?"));

    // Founding a guild also leaves the town's, and those who stay in its channel hear of it.
    Accepted(late, Call::GuildsCreate, "settings { name: 'Owls' }");
    const auto left = listener.Await("user-left");
    EXPECT_THAT(left->Body(), HasSubstr(std::to_string(late.accountId)));
}

class TightSocketsTest : public GuildChatTest {
protected:
    // Two sockets for an account, four in all, and two that have not sent their CONNECT. The chat
    // allowance is raised to 1000 lines so that the tests of slow readers can send 999 without a
    // pause.
    TightSocketsTest()
        : GuildChatTest({.SocketsPerAccount = 2, .Sockets = 4, .SocketsBeforeConnect = 2, .ChatLinesAtOnce = 1000})
    {}
    explicit TightSocketsTest(Zavrinto::Server::SocketLimits limits) : GuildChatTest(limits) {}

    /// A socket that goes at once is closed well within this, on a busy machine too, and one that waits for the
    /// client's goodbye only after a second.
    static constexpr std::chrono::milliseconds AtOnce{600};
    /// Long enough for a socket that goes to have gone.
    static constexpr std::chrono::milliseconds Awhile{300};

    std::string Passcode(const Login& player)
    {
        return EntryOf<SocketLoginResponse>(Send(player, Call::Startup)).token();
    }

    /// The command that answers the player's CONNECT.
    std::string ConnectAnswer(const Login& player)
    {
        // The socket ends with this function, so even an accepted player holds the place only for
        // the length of the call. Nothing is subscribed, and the first frame is the answer.
        RawSocket socket(server->Port());
        socket.Send(StompMessage("CONNECT", {{"passcode", Passcode(player)}}).ToString());
        return StompMessage::FromMessage(socket.Receive().value()).Command();
    }

    /// Gives the player some experience, as a little play would.
    void HasPlayedALittle(const Login& player)
    {
        // Startup comes first so that the player has a ledger row to change.
        Send(player, Call::Startup);
        server.reset();
        {
            // Opened only while the server is stopped, and closed at the end of the block, before
            // it starts again.
            Zavrinto::Server::Database storage(options.DataFolder / "server.db");
            const std::int64_t id = player.accountId;
            PlayerChangedResponse profile;
            profile.ParseFromString(
                storage.QueryOne("SELECT profile FROM ledgers WHERE account_id = ?", {id})->Text(0));
            // Experience is stored twice, in the row's own column and inside the serialized
            // profile, and both must say 40.
            profile.set_xp(40);
            storage.Execute("UPDATE ledgers SET xp = ?, profile = ? WHERE account_id = ?",
                            {std::int64_t{40}, Zavrinto::Server::Blob{profile.SerializeAsString()}, id});
        }
        Restart();
    }

    /// A websocket on a bare connection, which never answers the server's close; what it sends goes as it is.
    std::unique_ptr<RawConnection> Upgraded()
    {
        auto connection = std::make_unique<RawConnection>(server->Port());
        connection->Send("GET /socket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                         "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        // Bytes sent before the server has answered would be read as HTTP.
        EXPECT_EQ(connection->Receive().Status, 101);
        return connection;
    }

    /// A websocket frame from the client, masked as a client's must be: text, or with `final` unset the first piece
    /// of a text, or with `continued` set the next piece.
    static std::string Frame(const std::string& payload, bool final = true, bool continued = false)
    {
        // 0x80 marks the last piece, 0x1 a text and 0x0 a continuation. A whole text thus starts
        // with 0x81, a first piece with 0x01 and a closing piece with 0x80.
        std::string frame(1, static_cast<char>((final ? 0x80 : 0) | (continued ? 0x0 : 0x1)));
        // A length up to 125 fits beside the mask bit. From 126 on that byte holds 126 and the
        // length follows in two bytes, the high one first: 300 becomes 0x01 0x2C. A payload here
        // must stay below 65536 bytes.
        if (payload.size() < 126) {
            frame += static_cast<char>(0x80 | payload.size());
        } else {
            frame += static_cast<char>(0x80 | 126);
            frame += static_cast<char>(payload.size() >> 8);
            frame += static_cast<char>(payload.size() & 0xFF);
        }
        const std::string mask = "\x12\x34\x56\x78";
        frame += mask;
        // Each byte is combined with the mask byte at its index modulo four; the receiver undoes
        // it by doing the same again.
        for (std::size_t index = 0; index < payload.size(); ++index)
            frame += static_cast<char>(payload[index] ^ mask[index % 4]);
        return frame;
    }
};

/// The usual limits, in a process whose descriptors leave room for 40 sockets that wait for their CONNECT beside every
/// HTTP connection there may be and the server's own files.
class SocketsWithinDescriptorsTest : public TightSocketsTest {
protected:
    static constexpr rlim_t Room = 40;

    SocketsWithinDescriptorsTest() : TightSocketsTest(Zavrinto::Server::SocketLimits{}) {}

    // The server has been running since the constructor, so it meets the lowered limit while it
    // works and not at its start.
    void SetUp() override
    {
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &_kept), 0);
        // Only the soft limit is changed. The hard one stays where it was, which is what lets
        // TearDown raise the soft one again without special rights.
        rlimit lowered = _kept;
        lowered.rlim_cur = Zavrinto::Server::ConnectionLimits{}.Connections + 64 + Room;
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    }

    void TearDown() override { setrlimit(RLIMIT_NOFILE, &_kept); }

private:
    rlimit _kept{};
};

TEST_F(SocketsWithinDescriptorsTest, SocketsThatHaveNotConnectedTakeOnlyTheDescriptorsThatTheConnectedOnesLeave)
{
    std::vector<std::unique_ptr<RawConnection>> silent;
    // Opens 41, one more than there is room for, so the oldest must go and the next one stays.
    for (rlim_t opened = 0; opened <= Room; ++opened)
        silent.push_back(Upgraded());
    EXPECT_TRUE(silent[0]->ClosesWithin(AtOnce));
    EXPECT_FALSE(silent[1]->ClosesWithin(Awhile));

    // A socket that connects holds a descriptor of its own, which leaves one fewer to those that say nothing.
    Client player(*this, me);
    ASSERT_TRUE(player.IsOpen());
    // Forty are waiting here. The connected player cuts their room to 39 and this one makes them
    // 41, so two have to go, silent[1] and silent[2].
    silent.push_back(Upgraded());
    EXPECT_TRUE(silent[1]->ClosesWithin(AtOnce));
    EXPECT_TRUE(silent[2]->ClosesWithin(AtOnce));
    EXPECT_FALSE(silent[3]->ClosesWithin(Awhile));
    EXPECT_TRUE(player.IsOpen());
}

TEST_F(TightSocketsTest, AnAccountKeepsItsNewestSocketsAndAFullServerTakesFromWhoeverHoldsTheMost)
{
    Client oldest(*this, me);
    Client older(*this, me);
    Client newest(*this, me);
    EXPECT_FALSE(oldest.IsOpen());
    EXPECT_TRUE(older.IsOpen());
    EXPECT_TRUE(newest.IsOpen());

    // Two of another player's make four in all. A player who has none still gets one, from the oldest socket of
    // those who hold the most (of as many with as little progress, the newest account), and hears the chat.
    Client theirs(*this, other);
    Client alsoTheirs(*this, other);
    const Login third = Register();
    Client late(*this, third);
    EXPECT_FALSE(theirs.IsOpen());
    EXPECT_TRUE(older.IsOpen());
    EXPECT_EQ(alsoTheirs.Spoken(ChannelOf(1), Line("Welcome")), "accepted");
    for (Client* listener : {&older, &late})
        EXPECT_TRUE(listener->Await("send"));

    // One who would then hold as many as the one they take from takes nothing: their second game ends their first.
    Client secondOfThird(*this, third);
    EXPECT_FALSE(late.IsOpen());
    EXPECT_TRUE(older.IsOpen());
    EXPECT_TRUE(alsoTheirs.IsOpen());

    // A fourth player takes from the first, who holds two. Once everyone holds one, a second game ends its own first.
    const Login fourth = Register();
    Client firstOfFourth(*this, fourth);
    EXPECT_FALSE(older.IsOpen());
    Client secondOfFourth(*this, fourth);
    EXPECT_FALSE(firstOfFourth.IsOpen());
    // One each for me, other, third and fourth, which makes the four that the server may hold.
    for (Client* open : {&newest, &alsoTheirs, &secondOfThird, &secondOfFourth})
        EXPECT_TRUE(open->IsOpen());
}

TEST_F(TightSocketsTest, SocketsThatNeverConnectMakeWayForNewOnes)
{
    RawSocket first(server->Port());
    RawSocket second(server->Port());
    RawSocket third(server->Port());
    EXPECT_FALSE(first.Receive().has_value());
    // A Client also waits until its CONNECT has been read, so opening it pushes out the oldest one
    // still waiting, which is second.
    Client mine(*this, me);
    EXPECT_FALSE(second.Receive().has_value());
    EXPECT_TRUE(mine.IsOpen());
}

TEST_F(TightSocketsTest, AFullServerKeepsThePlayersWithProgressAndWhoeverMadeWayTakesNothingBack)
{
    HasPlayedALittle(me);
    Client mine(*this, me);
    std::vector<Login> farm;
    for (int account = 0; account < 5; ++account)
        farm.push_back(Register());
    // Three of the farm's accounts and me fill the server's four places. Clients that have been
    // closed stay in the vector, so an index here is also the account's index in farm.
    std::vector<std::unique_ptr<Client>> held;
    for (int account = 0; account < 3; ++account)
        held.push_back(std::make_unique<Client>(*this, farm[account]));

    // Throwaway accounts that hold one each take from each other, the newest account first, and the one that made
    // way takes nothing back when it connects again; the older ones keep theirs.
    for (int account = 3; account < 5; ++account) {
        held.push_back(std::make_unique<Client>(*this, farm[account]));
        // Account 3 takes the place of account 2, and account 4 then that of account 3, since the
        // newest account among the holders gives way.
        const int tookFrom = account - 1;
        EXPECT_FALSE(held[tookFrom]->IsOpen()) << account;
        EXPECT_EQ(ConnectAnswer(farm[tookFrom]), "ERROR") << account;
        EXPECT_TRUE(mine.IsOpen()) << account;
    }

    // A new player, without progress yet, still gets one.
    const Login newcomer = Register();
    // The newcomer is younger than the whole farm and still gets in, at the cost of account 4, the
    // newest of those who hold a place.
    Client fresh(*this, newcomer);
    EXPECT_FALSE(held[4]->IsOpen());
    EXPECT_EQ(ConnectAnswer(farm[4]), "ERROR");
    for (Client* open : {&mine, &fresh, held[0].get(), held[1].get()})
        EXPECT_TRUE(open->IsOpen());
    EXPECT_EQ(mine.Spoken(ChannelOf(1), Line("Still here")), "accepted");
    EXPECT_TRUE(fresh.Await("send"));
}

TEST_F(TightSocketsTest, APlayerWhoHasPlayedKeepsASecondGameOnAServerThatThrowawayAccountsFill)
{
    HasPlayedALittle(me);
    const std::vector<Login> farm{Register(), Register()};
    std::vector<std::unique_ptr<Client>> held;
    // Fills all four places: held[0] and held[1] belong to the first account, held[2] and held[3]
    // to the second.
    for (const Login& account : farm) {
        for (int socket = 0; socket < 2; ++socket)
            held.push_back(std::make_unique<Client>(*this, account));
    }

    Client first(*this, me);
    Client second(*this, me);
    EXPECT_TRUE(first.IsOpen());
    // The two games took one socket from each account. After the first game one account was down
    // to a single socket, so the second game took from the one that still held two, and each time
    // the older socket went.
    EXPECT_FALSE(held[0]->IsOpen());
    EXPECT_FALSE(held[2]->IsOpen());

    // The accounts that made way hold as many as the player did, and cannot take back from who has played more.
    Client again(*this, farm[1]);
    // This account can have its new game only by giving up its own last socket; me's two and the
    // other account's one are left alone.
    EXPECT_FALSE(held[3]->IsOpen());
    for (Client* open : {&first, &second, held[1].get(), &again})
        EXPECT_TRUE(open->IsOpen());
}

TEST_F(TightSocketsTest, ASocketThatNeverConnectedGoesAtOnceWithoutAGoodbye)
{
    auto first = Upgraded();
    auto second = Upgraded();
    auto third = Upgraded();
    // Two may wait for a CONNECT, so the third one ends the first. This connection never answers a
    // close, so a server that waited for an answer would miss the bound.
    EXPECT_TRUE(first->ClosesWithin(AtOnce));

    // A CONNECT with a wrong passcode does not earn the slower goodbye either.
    second->Send(Frame(StompMessage("CONNECT", {{"passcode", "made-up"}}).ToString()));
    EXPECT_TRUE(second->ClosesWithin(AtOnce));
}

TEST_F(TightSocketsTest, ACONNECTThatHasComeInTimeKeepsItsSocketAgainstNewcomers)
{
    const std::string connect = StompMessage("CONNECT", {{"passcode", Passcode(me)}}).ToString();
    // The oldest of the three that follow, so without its CONNECT under way it would be the one to
    // go.
    auto connecting = Upgraded();
    // The system holds the piece for the server as it is sent, which is what counts, so it is there before the
    // newcomers are.
    connecting->Send(Frame(connect.substr(0, 10), false));

    auto silent = Upgraded();
    auto newcomer = Upgraded();
    EXPECT_TRUE(silent->ClosesWithin(AtOnce));
    // Sent as the closing piece of the same text, which completes the CONNECT that began with ten
    // bytes.
    connecting->Send(Frame(connect.substr(10), true, true));
    // Longer than the second that a socket waiting for a goodbye would last, so a close of either
    // kind would be noticed.
    EXPECT_FALSE(connecting->ClosesWithin(std::chrono::milliseconds(1200)));
}

TEST_F(TightSocketsTest, AReaderThatFallsBehindIsDropped)
{
    const std::int64_t owls = Found("settings { name: 'Owls' }");
    Accepted(other, Call::GuildsJoin, fmt::format("guild_id: {}", owls));
    // A small buffer keeps the system from taking in much of what the stalled reader is sent.
    Client stalled(*this, me, 4096);
    Client speaker(*this, other);

    // As long as a line may be, and fewer of them than the server would ever queue by count.
    const Json::Node line = Line(std::string(1000, '"'), {{"padding", std::string(1980, 'x')}});
    // One below the allowance of 1000 lines, so the speaker is never refused. In JSON each of the
    // thousand quotes takes two bytes, and the game data comes to 1994 of its 2000 bytes.
    constexpr int Lines = 999;
    for (int sent = 0; sent < Lines; ++sent) {
        // The speaker reads each push before the next line, so that only the other reader falls
        // behind.
        speaker.Call("chat", "send", ChannelOf(owls), Json::ToText(line));
        ASSERT_TRUE(speaker.Await("send")) << sent;
    }

    // Nothing has been read from the stalled socket since its login. What was already on its way
    // can still be read; after that Await comes back empty and ends the loop.
    int received = 0;
    while (received < Lines && stalled.Await("send"))
        ++received;
    EXPECT_LT(received, Lines);
    EXPECT_TRUE(speaker.IsOpen());
}

TEST_F(TightSocketsTest, AFullHistoryAtItsLargestAndThePushesBehindItReachAReaderWhoIsBehind)
{
    const std::int64_t owls = Found("settings { name: 'Owls' }");
    Accepted(other, Call::GuildsJoin, fmt::format("guild_id: {}", owls));
    Client reader(*this, me, 4096);
    Client speaker(*this, other);
    const Json::Node line = Line(std::string(1000, '"'), {{"padding", std::string(1980, 'x')}});
    // Tells whether the speaker heard its own line, which shows that the server has taken it in.
    const auto say = [&] {
        speaker.Call("chat", "send", ChannelOf(owls), Json::ToText(line));
        return speaker.Await("send").has_value();
    };
    // The reader keeps up during this part, so none of these hundred pushes is left when the
    // history is asked for.
    for (int sent = 0; sent < 100; ++sent) {
        ASSERT_TRUE(say()) << sent;
        ASSERT_TRUE(reader.Await("send")) << sent;
    }

    // The reader asks for everything and reads nothing for a while.
    reader.Call("chat/rpc", "get-history", ChannelOf(owls), R"({"maxMessages":100})", "history");
    constexpr int Later = 20;
    for (int sent = 0; sent < Later; ++sent)
        ASSERT_TRUE(say()) << sent;

    // The order is kept although all of it was waiting: the receipt, the history, and then the
    // twenty lines spoken after the request.
    EXPECT_EQ(reader.Next().Command(), "RECEIPT");
    const std::string history = reader.Next().Body();
    // Each line has 2000 bytes of escaped text and 1994 of game data. A hundred make 399,400, and
    // what stands around them lifts the sum over 400,000.
    EXPECT_GT(history.size(), std::size_t{400'000});
    EXPECT_EQ(Json::Parse(history)["payload"]["messages"].size(), 100u);
    for (int pushed = 0; pushed < Later; ++pushed)
        ASSERT_TRUE(reader.Await("send")) << pushed;
}

} // namespace
} // namespace Testing
