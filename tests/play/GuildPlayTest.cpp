/*
 * Takes one guild from its founding to a kick with two players on the same local server. The
 * game's player acts through the UI, while WirePlayer sends protobuf requests over HTTP and chats
 * in STOMP frames over a socket. The steps build on one another: the guild's id, the other
 * player's membership and the popups left open by one step are what the next begins with. Several
 * results of the game's actions are read back as the second player, so they are checked on the
 * server and not just in the game's own view.
 */
#include "engine/ui/Text.h"
#include "game/features/guild/GuildUiData.h"
#include "game/features/guild/IGuildDataProvider.h"
#include "game/network/wire/ProtobufAnyMapping.h"
#include "game/network/wire/RequestMapping.h"
#include "game/network/wire/WireMessage.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "schema/communication.pb.h"
#include "schema/guild.pb.h"
#include "schema/modules/socketserver.pb.h"
#include "server/LocalServer.h"
#include "tests/play/support/PlayTest.h"
#include "tests/server/support/RawConnections.h"
#include "zavcore/network/StompMessage.h"
#include "zavcore/portal/PortalPayloads.h"
#include "zavcore/ui/IUiService.h"

#include <fmt/format.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Zavrinto;
using namespace Zavrinto::Game;
using Core::StompMessage;

/// A second player beside the game, who speaks to the same server on the wire.
class WirePlayer {
public:
    // The order is fixed by what each step needs: the login gives the session id that Send puts in
    // its headers, and the startup answer gives the passcode for the socket. CONNECT and SUBSCRIBE
    // are each followed by one read, which takes the reply off the socket before the next frame
    // goes out.
    explicit WirePlayer(std::uint16_t port)
        : _port(port),
          _login(Core::PortalPlayResponsePayload::FromJson(
              SendHttp(port, "POST", "/core/api/account/direct-play", "{}", {{"Content-Type", "application/json"}})
                  .Body))
    {
        const std::string passcode = Entry<SocketLoginResponse>(Send(EndpointId::Startup)).token();
        _socket.emplace(port);
        _socket->Send(StompMessage("CONNECT", {{"passcode", passcode}}).ToString());
        Next();
        _socket->Send(StompMessage("SUBSCRIBE", {{"destination", "/queue/"}}).ToString());
        Next();
    }

    int Id() const { return _login.accountId; }
    const std::string& Name() const { return _login.name; }

    /// Fails the test when the server refuses.
    WrappedResponse Send(EndpointId call, const std::string& text = {})
    {
        // The text is the request body in protobuf text format, so a test can write guild_id: 42
        // instead of building a message. It is ignored when the endpoint has no body type, and the
        // body then stays empty.
        const Endpoint& endpoint = RequestMapping::Get(call);
        std::string body;
        if (endpoint.BodyType) {
            const auto message = ProtobufAnyMapping::Create(*endpoint.BodyType);
            EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, message.get())) << text;
            body = message->SerializeAsString();
        }
        const RawAnswer answer =
            SendHttp(_port, std::string(RequestMapping::NameOf(endpoint.Method)), std::string(endpoint.Path), body,
                     {{"Host", Server::LocalServer::Host}, {"X-AUTH-TOKEN", _login.sessionId}});
        // An ASSERT cannot be used in a function that returns a value, so a failure is recorded
        // and the method goes on to parse what came.
        EXPECT_EQ(answer.Status, 200) << answer.Body;
        const auto wrapped = Wire::Parse<WrappedResponse>(answer.Body);
        // A refusal can also sit inside an answer with status 200, hence this second check.
        EXPECT_EQ(wrapped.error(), NONE) << endpoint.Path << ": " << wrapped.error_message();
        return wrapped;
    }

    template <class Message>
    static Message Entry(const WrappedResponse& answer)
    {
        Message message;
        // The answer is a list of messages of different types. UnpackTo returns false for an entry
        // of another type, so the order of the entries does not matter and the first match wins.
        for (const google::protobuf::Any& entry : answer.content()) {
            if (entry.UnpackTo(&message))
                return message;
        }
        // The message is still returned after the failure, so a caller goes on with one that was
        // not filled from the answer.
        ADD_FAILURE() << "No " << message.GetTypeName() << " in the answer";
        return message;
    }

    // Role and GuildId send a new startup request on each call, so they give the server's present
    // state and can be polled in a wait.
    std::string Role() { return Entry<GuildAccountPush>(Send(EndpointId::Startup)).role().definition_id(); }
    // The answer has to hold a GuildPush even after the player was kicked, since Entry fails the
    // test without one.
    std::int64_t GuildId() { return Entry<GuildPush>(Send(EndpointId::Startup)).guild().entity_id(); }

    void Say(const std::string& channel, const std::string& text)
    {
        // Doubled braces are fmt's way to write single ones, so the text Hi gives a body with the
        // message Hi and an empty customData object. The text is put in as it is, so it must not
        // hold quotes or backslashes.
        _socket->Send(StompMessage("SEND", fmt::format(R"({{"message":"{}","customData":{{}}}})", text),
                                   {{"X-SocketServer-Plugin", "chat"},
                                    {"X-SocketServer-Method", "send"},
                                    {"X-SocketServer-Topic", channel}})
                          .ToString());
    }

    /// Skips other frames until one of this chat method arrives.
    StompMessage Await(const std::string& method)
    {
        // Skipped frames are gone for good, so several awaits must follow the order in which their
        // frames arrive.
        for (;;) {
            StompMessage frame = Next();
            if (frame["X-SocketServer-Method"] == method)
                return frame;
        }
    }

private:
    // Calling value() on an empty result throws, which also ends the loop in Await when nothing
    // more can be read.
    StompMessage Next() { return StompMessage::FromMessage(_socket->Receive().value()); }

    std::uint16_t _port;
    Core::PortalPlayResponsePayload _login;
    // Empty until the passcode is known, which takes a request that itself needs the login.
    std::optional<RawSocket> _socket;
};

class GuildPlayTest : public PlayTest {
protected:
    void Open(const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer, Core::UiDataPtr data = {})
    {
        Get<Core::IUiService>().OpenUi(view, layer, std::move(data));
        LetPass(Engine::TimeSpan::FromSeconds(1));
    }

    void Type(std::string_view field, const std::string& text)
    {
        // Hand().Type names no field, so the tap has to come first to choose where the text goes.
        Tap(field);
        Hand().Type(text);
    }

    GuildPtr OwnGuild() const { return DPL::GuildDataProvider().GuildVO(); }

    void WaitForMembers(int count)
    {
        // The guild is fetched anew on each poll and tested for null before its count is read.
        WaitUntil([&] { return OwnGuild() && OwnGuild()->MembersCount == count; }, fmt::format("{} members", count));
    }
};

TEST_F(GuildPlayTest, TwoPlayersRunAGuildTogether)
{
    Start();
    WirePlayer other(ServerPort());

    // The game's player founds a guild that takes members by application.
    Open(UiViews::GuildSearchPopup, UiLayers::Popups);
    Tap("CreateButton");
    Type("NameInput", "<b>Brim</b> Owls");
    Type("DescriptionInput", "Night owls of the harbour");
    Tap("ApplicationOnly");
    Screenshot("guild_play_found");
    Tap("SaveButton");
    // A guild that is merely there is not enough: it must be of the type PLAYER before its id is
    // taken for the rest of the test.
    WaitUntil([&] { return OwnGuild() && OwnGuild()->Type == PLAYER; }, "the new guild");
    const std::int64_t owls = OwnGuild()->EntityId;
    EXPECT_EQ(OwnGuild()->GuildSettingsVO.Name, "<b>Brim</b> Owls");

    // The other player finds it by its tag and applies; the founder accepts.
    const auto found = WirePlayer::Entry<SearchGuildResponse>(other.Send(EndpointId::GuildsSearchTag, "tag: 'BBRI '"));
    // Stops here on any other count, as guilds(0) needs an entry. The tag BBRI matches the first
    // four letters of the name with the angle brackets and slash left out: b, B, r and i, in
    // capitals.
    ASSERT_EQ(found.guilds_size(), 1);
    EXPECT_EQ(found.guilds(0).entity_id(), owls);
    other.Send(EndpointId::GuildsApplicationApply, fmt::format("guild_id: {}", owls));

    WaitFor("GuildSearchRow");
    EXPECT_TRUE(Shows("<b>Brim</b> Owls"));
    Tap("GuildSearchRow/Home");
    Tap("ApplicationsButton");
    WaitFor("AcceptButton");
    EXPECT_TRUE(Shows(other.Name()));
    Tap("AcceptButton");
    WaitForMembers(2);
    EXPECT_EQ(other.GuildId(), owls);
    Tap("GuildMembersPopup/CloseButton");

    // Promoted to the rank below the founder's.
    Tap("MembersButton");
    WaitFor("PromoteButton");
    Screenshot("guild_play_members");
    Tap("PromoteButton");
    WaitUntil([&] { return other.Role() == "Officer"; }, "the promotion");
    Tap("GuildMembersPopup/CloseButton");

    // A notice on the wall, shown as it was written.
    Tap("MessagesButton");
    Type("NoticeInput", "<i>Meet at the docks</i>");
    Tap("PostButton");
    WaitFor("GuildNoticeRow");
    EXPECT_EQ(TextOf("GuildNoticeRow"), "<i>Meet at the docks</i>");
    Screenshot("guild_play_wall");
    Tap("GuildMessagesPopup/CloseButton");
    Tap("GuildDetailsPopup/CloseButton");
    // The search popup from the beginning may or may not still be open, so its button is tapped
    // only if it is there.
    if (IsShown("GuildSearchPopup"))
        Tap("GuildSearchPopup/CloseButton");

    // Both chat over the socket.
    Open(UiViews::GuildPanel, UiLayers::Panels);
    // For a guild with the id 42 this is guild-42. The game's line must arrive under this topic,
    // and the other player's answer is sent to it.
    const std::string channel = fmt::format("guild-{}", owls);
    WaitUntil([&] { return DPL::GuildDataProvider().ChatConnected(); }, "the chat");
    Tap("SlideButton");
    Type("ChatInput", "Welcome <color=red>aboard</color>");
    Tap("SendButton");
    const StompMessage line = other.Await("send");
    EXPECT_EQ(line["X-SocketServer-Topic"], channel);
    // The body is searched, not compared as a whole, because the text is only one part of it. The
    // colour tag must come through unchanged.
    EXPECT_NE(line.Body().find("Welcome <color=red>aboard</color>"), std::string::npos);

    other.Say(channel, "Hi <b>there</b>");
    WaitUntil([&] { return Shows(": Hi <b>there</b>"); }, "the answer in the chat");
    EXPECT_TRUE(Shows(other.Name() + ": Hi <b>there</b>"));
    Screenshot("guild_play_chat");

    // And the founder shows the other player the door.
    Get<Core::IUiService>().CloseUi(UiViews::GuildPanel, UiLayers::Panels);
    Open(UiViews::GuildDetailsPopup, UiLayers::Popups, GuildDetailsUiData{.GuildVO = OwnGuild()});
    Tap("MembersButton");
    WaitFor("KickButton");
    Tap("KickButton");
    WaitForMembers(1);
    EXPECT_NE(other.GuildId(), owls);
}

} // namespace
} // namespace Testing
