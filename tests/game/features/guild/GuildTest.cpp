/*
 * Drives the guild service and its chat in tests, reading requests back from a gateway and
 * exchanging chat frames with a loopback peer. Calls on the service change the guild state, and
 * the effects show up in recorded messages, captured requests or the data provider. The chat
 * fixture builds on the plain one: before a test body runs it connects, subscribes, sets the
 * player's guild and pushes a history without messages, in that order.
 */
#include "engine/net/Network.h"
#include "game/design/definitions/GuildDefinitions.h"
#include "game/features/guild/GuildInstaller.h"
#include "game/features/guild/GuildMessages.h"
#include "game/features/guild/IAuthorizationService.h"
#include "game/features/guild/IGuildChatService.h"
#include "game/features/guild/IGuildDataProvider.h"
#include "game/features/guild/IGuildService.h"
#include "game/network/NetworkMessages.h"
#include "schema/guild.pb.h"
#include "tests/engine/support/NetworkWait.h"
#include "tests/game/support/EconomyTest.h"
#include "tests/zavcore/support/StompScript.h"
#include "zavcore/chat/ChatService.h"
#include "zavcore/network/NetworkInstaller.h"

namespace Zavrinto::Game {

namespace {

GuildPtr GuildWithId(std::int64_t id)
{
    return std::make_shared<GuildVO>(GuildVO{.EntityId = id});
}

struct Guild : Testing::EconomyTest {
    Guild()
    {
        Testing::RunInLockstepWithNetwork();
        Context().Install<Core::NetworkInstaller>();
        Context().Install<GuildInstaller>();
        StartEconomy();
    }

    IGuildService& Service() { return Get<IGuildService>(); }
    const RoleDefinition& Role(const std::string& name) { return *Definition<RoleDefinition>("role." + name); }
    void Become(const std::string& name) { Service().UpdateGuildRole(std::make_shared<RoleDefinition>(Role(name))); }
};

// An update is matched by guild id, first against the player's guild and then against the search
// results; an id found in neither is dropped without a message.
TEST_F(Guild, MembersGoToTheOwnGuildOrElseToAFoundOne)
{
    const auto& updates = Record<GuildMessages::GuildMembersUpdatedMessage>();
    // No guild is set yet, so even id 1 has nowhere to go. The later call with id 5 misses both
    // the own guild and the results 9 and 1.
    Service().UpdateGuildMembers(1, {});
    const GuildPtr own = GuildWithId(1);
    const GuildsById found{{9, GuildWithId(9)}, {1, GuildWithId(1)}};
    Service().UpdateGuild(own);
    Service().UpdateSearch(found);
    Service().UpdateGuildMembers(5, {});
    EXPECT_TRUE(updates.empty());

    // Id 1 exists as two separate objects here: the own guild takes the list, and its twin in the
    // search results stays without one.
    Service().UpdateGuildMembers(1, {{.Name = "Ada"}});
    Service().UpdateGuildApplications(9, {{.Name = "Bo"}});
    EXPECT_EQ(updates.at(0).GuildVO, own);
    EXPECT_EQ(own->GuildMembersVO.value().at(0).Name, "Ada");
    EXPECT_FALSE(found.at(1)->GuildMembersVO);
    EXPECT_EQ(found.at(9)->GuildApplicationsVO.value().at(0).Name, "Bo");
}

TEST_F(Guild, ARoleChangeTakesThePermissionAndALowerRole)
{
    // No role is set at this point, so nothing goes out. The one check on the empty gateway covers
    // this attempt, the officer's demotion and the leader's promotion of an equal role.
    Service().SendPromoteRequest(3, Role("member"));
    Become("officer");
    EXPECT_TRUE(Get<IAuthorizationService>().HasPermission(GuildActionEnum::KICK));
    Service().SendDemoteRequest(3, Role("member"));
    Become("leader");
    Service().SendPromoteRequest(3, Role("leader"));
    EXPECT_TRUE(Gateway().Requests.empty());

    Service().SendDemoteRequest(3, Role("member"));
    const auto& request = Gateway().Requests.at(0).Body<GuildChangeRoleRequest>();
    EXPECT_EQ(request.target_player_id(), 3);
    EXPECT_EQ(request.target_role_definition_id(), "role.member");
}

TEST_F(Guild, NewSettingsAreAnnouncedOnceTheServerAcceptsThem)
{
    const auto& updates = Record<GuildMessages::GuildSettingsUpdatedMessage>();
    Service().SendChangeSettingsRequest({"Owls", "Night shift", "de_DE", true, {CHATTY, SUPPORTIVE}});
    const auto& sent = Gateway().Requests.at(0);
    EXPECT_EQ(sent.Body<GuildChangeSettingsRequest>().ShortDebugString(),
              R"(description: "Night shift" application_only: true locale: "de_DE" name: "Owls" )"
              "stickers: CHATTY stickers: SUPPORTIVE");
    EXPECT_TRUE(updates.empty());

    // Runs the reply callback by hand. The announcement is held back until this call, and the
    // recorded list, being a reference, shows it afterwards.
    sent.OnReply(*sent.Call->Body, {});
    EXPECT_EQ(updates.at(0).Locale, "de_DE");
}

/// The player is in guild 42, and connected to its channel.
struct GuildChat : Guild {
    GuildChat()
    {
        Peer.OnText(Testing::StompScript{
            .chatGreeting = R"({"userMetadata":{"public_name":"Ada"},"channels":{"guild-42":{"metadata":{}}}})"});
        Get<Core::ICoreStompSocketService>().Connect(Peer.SocketUrl(), {},
                                                     {{{"passcode", "p"}, {"accept-version", "1.2"}}});
        Settle();
        Get<Core::IChatService>().Subscribe(Testing::LoggedInPortal::AccountId);
        Settle();
        Service().UpdateGuild(GuildWithId(42));
        Push("get-history", R"({"payload":{"users":[{"id":7},{"id":9}],"messages":[]}})");
    }

    // Waits for the network first, so that the steps find what has arrived; whatever the steps
    // themselves send is not waited for. A timeout fails the test but lets it run on.
    void Settle()
    {
        EXPECT_TRUE(Engine::Network::Instance().WaitUntilIdle(std::chrono::seconds(10)));
        Step(6);
    }

    void Push(const std::string& method, const std::string& body)
    {
        Peer.SendText(Testing::ChatFrame(method, "guild-42", body, std::to_string(++Frames)));
        Settle();
    }

    // Doubled braces are fmt's escape for literal ones: Say(9, 100) sends
    // {"user":9,"timestamp":100,"message":"hi"}.
    void Say(int user, std::int64_t time)
    {
        Push("send", fmt::format(R"({{"user":{},"timestamp":{},"message":"hi"}})", user, time));
    }

    Testing::LoopbackPeer Peer;
    // Raised before use, so the history frame of the constructor takes 1 and a test's first line
    // takes 2.
    int Frames = 0;
};

TEST_F(GuildChat, ConnectingAsksForTheHistory)
{
    Hub().Publish(NetworkMessages::NetworkStatusChangedMessage{.Status = NetworkStatus::ConnectedToWebSocket});
    Settle();
    // The first round ends with steps that may send; this one waits until those frames have gone
    // through.
    Settle();
    EXPECT_TRUE(DPL::GuildDataProvider().ChatConnected());
    const auto sent = Testing::ReceivedFrames(Peer, "SEND");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back()["X-SocketServer-Topic"], "guild-42");
    EXPECT_EQ(sent.back().Body(), R"({"maxMessages":30,"maxAge":0,"onlyUsersInHistory":false})");

    Hub().Publish(NetworkMessages::NetworkStatusChangedMessage{.Status = NetworkStatus::WaitingForWebSocketConnection});
    EXPECT_FALSE(DPL::GuildDataProvider().ChatConnected());
}

TEST_F(GuildChat, OnlyNewerLinesOfOthersInThePresentGuildAreUnseen)
{
    IGuildChatService& chat = Get<IGuildChatService>();
    const auto& lines = Record<GuildMessages::ChatMessageReceivedMessage>();
    chat.MarkAsRead(chat.ChannelName());
    Settle();
    const std::int64_t seen = Get<Core::IChatService>().TryGetChannel("guild-42")->LastSeen();

    // Neither line counts as unseen: the first is the player's own, though newer than the mark,
    // and the second is exactly as old as the mark. Then seen + 1 from user 9 does count, even
    // though the player's own line is later still. The three lines are all announced, whether
    // unseen or not.
    Say(Testing::LoggedInPortal::AccountId, seen + 5);
    Say(9, seen);
    EXPECT_FALSE(chat.HasUnseenMessages());
    Service().UpdateGuild(GuildWithId(42));
    Say(9, seen + 1);
    EXPECT_TRUE(chat.HasUnseenMessages());
    EXPECT_EQ(lines.size(), 3u);

    // The next line still goes to guild-42, which is no longer the player's channel, so it is
    // neither announced nor counted.
    Service().UpdateGuild(GuildWithId(43));
    Say(9, seen + 2);
    EXPECT_FALSE(chat.HasUnseenMessages());
    EXPECT_EQ(lines.size(), 3u);
}

} // namespace

} // namespace Zavrinto::Game
