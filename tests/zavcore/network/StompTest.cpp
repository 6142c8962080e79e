/*
 * Tests the STOMP client from parsing frames up to reconnecting, over a real websocket to a
 * scripted loopback server. The fixture is itself the connection listener and the plugin callback,
 * and it notes what it hears as strings in one list. Tests dial, let frames or simulated time
 * pass, and compare that list with the exact sequence expected. A listener that dials again from
 * inside a callback is simulated by naming the event it should react to.
 */
#include "engine/core/Exceptions.h"
#include "engine/net/Network.h"
#include "tests/engine/support/NetworkWait.h"
#include "tests/zavcore/support/CoreTest.h"
#include "tests/zavcore/support/StompScript.h"
#include "zavcore/network/CoreStompSocketService.h"
#include "zavcore/network/WebsocketClient.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Zavrinto::Core;
using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(StompMessageTest, ReadsFramesLeniently)
{
    struct Case {
        std::string text;
        std::string command;
        StompHeaderMap headers;
        std::string body;
    };
    // The first of two equal headers wins. Lines may end in CR, LF or both, a header is split at
    // its first colon, a line without one is ignored, and values keep their blanks and escapes.
    // The body reaches to the last NUL whatever content-length says, so "a", NUL, "b" arrives
    // whole; without a NUL a line break is added to it.
    const Case cases[] = {
        {"MESSAGE\nk:v\nk:w\n\nhello\0"s, "MESSAGE", {{"k", "v"}}, "hello"},
        {"M\r\na:b:c\rno colon\nd: e\\n\n\nx\r\ny\0\nz"s, "M", {{"a", "b:c"}, {"d", " e\\n"}}, "x\ny"},
        {"M\ncontent-length:1\n\na\0b\0"s, "M", {{"content-length", "1"}}, "a\0b"s},
        {"M\n\nno end", "M", {}, "no end\n"},
        {"", "", {}, ""},
    };
    for (const auto& [text, command, headers, body] : cases) {
        const StompMessage frame = StompMessage::FromMessage(text);
        EXPECT_EQ(frame.Command(), command);
        EXPECT_EQ(frame.Headers(), headers);
        EXPECT_EQ(frame.Body(), body);
    }
}

class StompTest : public CoreTest,
                  public IStompSocketServiceConnectionCallbacks,
                  public IStompSocketServiceMessageCallback {
protected:
    // Frames that Events() steps so that a request and its answer can travel through the client.
    static constexpr int RoundTripFrames = 5;

    StompTest()
    {
        RunInLockstepWithNetwork();
        peer.OnText(StompScript{});
        MakeClient();
    }

    void MakeClient()
    {
        // The STOMP service works on the websocket it was given, so it has to go before emplace
        // replaces that websocket. The order of the two members ensures the same at destruction.
        stomp.reset();
        stomp.emplace(websocket.emplace(Coroutines()), Coroutines());
        stomp->RegisterConnectionCallbacks(this);
    }

    // The 1000 is the pause between retries in milliseconds, on which the timings in the retry
    // tests rest.
    void Dial(int retries = 0, std::string heartBeat = "10000,10000")
    {
        stomp->Connect(peer.SocketUrl(), SocketConfiguration{{}, retries, 1000},
                       {{{"passcode", "secret"}, {"accept-version", "1.2"}, {"heart-beat", heartBeat}}});
    }

    void Connect()
    {
        Dial();
        ASSERT_THAT(Events(), ElementsAre("connected"));
    }

    /// What the listener hears up to the end of a round trip.
    std::vector<std::string> Events()
    {
        // Waiting for the network first makes sure that its results are ready before the frames
        // that deliver them are stepped.
        EXPECT_TRUE(Engine::Network::Instance().WaitUntilIdle(std::chrono::seconds(10)));
        Step(RoundTripFrames);
        return std::exchange(events, {});
    }

    void Note(std::string event)
    {
        events.push_back(event);
        if (event == dialAgainOn) {
            // Cleared before dialling, so that the same event occurring again does not start yet
            // another connection.
            dialAgainOn.clear();
            Dial(1);
        }
    }

    void OnConnected() override { Note("connected"); }
    void OnDisconnected(bool wasClean) override { Note(wasClean ? "closed" : "lost"); }
    void OnError(const std::string& description, const std::string&, StompSocketServiceErrorLevel) override
    {
        Note(description);
    }
    void OnHeartbeatTimeout() override { Note("timeout"); }
    void OnConnectionRetryAttempt(int attempt) override { Note(fmt::format("retry {}", attempt)); }
    void OnConnectionRetriesFailed() override { Note("gave up"); }
    void OnStompFrameReceived(const IStompMessage& frame) override { Note(frame.Body()); }

    LoopbackPeer peer;
    std::optional<WebsocketClient> websocket;
    std::optional<CoreStompSocketService> stomp;
    std::vector<std::string> events;
    std::string dialAgainOn;
};

TEST_F(StompTest, ConnectsSubscribesAndDisconnectsWithReceipts)
{
    Connect();
    stomp->SubscribeToQueue()
        ->OnSent({this, [this](bool wasSent) { Note(wasSent ? "sent" : "unsent"); }})
        .OnSuccess({this, [this] { Note("confirmed"); }});
    // Nothing is reported inside the call; both callbacks come with later frames, first for the
    // sending and then for the receipt.
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(Events(), ElementsAre("sent", "confirmed"));

    // Receipt 1 has been confirmed already. A repeated one reaches the listener's OnError with its
    // message header as the description.
    peer.SendText("RECEIPT\nreceipt-id:1\nmessage:twice\n\n\0"s);
    EXPECT_THAT(Events(), ElementsAre("twice"));

    EXPECT_TRUE(stomp->Disconnect(false));
    // A second call finds the disconnection under way and returns false.
    EXPECT_FALSE(stomp->Disconnect(false));
    EXPECT_THAT(Events(), ElementsAre("closed"));
    // Receipt numbers count up over all frames from 0, and the client adds the host header to
    // those passed to Connect.
    EXPECT_THAT(
        peer.Texts(),
        ElementsAre(
            "CONNECT\npasscode:secret\naccept-version:1.2\nheart-beat:10000,10000\nhost:127.0.0.1\nreceipt:0\n\n\0"s,
            "SUBSCRIBE\nid:sub-0\ndestination:/queue/\nreceipt:1\n\n\0"s, "DISCONNECT\nreceipt:2\n\n\0"s));
}

TEST_F(StompTest, ABlockingDisconnectIsOverOnReturnAndHasReachedTheServerByThen)
{
    Connect();
    // The blocking form reports "closed" before it returns, without a frame being stepped, and its
    // DISCONNECT asks for no receipt.
    stomp->Disconnect(true);
    EXPECT_THAT(events, ElementsAre("closed"));
    EXPECT_EQ(stomp->State(), StompSocketServiceState::Closed);
    ASSERT_FALSE(peer.Texts().empty());
    EXPECT_EQ(peer.Texts().back(), "DISCONNECT\n\n\0"s) << "the server has it on return, with no frame in between";
    ASSERT_TRUE(Await(*this, [&] { return peer.OpenSocketCount() == 0; }));
}

TEST_F(StompTest, RefusalsReachWhoeverSentTheFrame)
{
    // Both an empty header map and none at all are refused.
    EXPECT_THROW(stomp->Connect(peer.SocketUrl(), {}, StompHeaderMap()), Engine::InvalidOperationException);
    EXPECT_THROW(stomp->Connect(peer.SocketUrl(), {}, std::nullopt), Engine::InvalidOperationException);
    // Refused before the websocket is touched.
    EXPECT_EQ(stomp->State(), StompSocketServiceState::None);
    EXPECT_EQ(websocket->State(), SocketStates::Closed);
    // Without a connection the frame is not sent, and the listener is told instead of the frame's
    // own error callback.
    stomp->SubscribeToQueue()->OnError({this, [this] { Note("never"); }});
    EXPECT_THAT(Events(), ElementsAre("not connected error"));

    peer.OnText(StompScript{.refusedCommand = "CONNECT"});
    Dial();
    EXPECT_THAT(Events(), ElementsAre("refused", "closed"));

    peer.OnText(StompScript{.refusedCommand = "SUBSCRIBE"});
    Connect();
    // An error that answers a particular frame goes to that frame's callback. The listener hears
    // nothing, and the connection stays open.
    stomp->SubscribeToQueue()->OnError({this, [this](const IStompMessage& error) { Note(error.Body()); }});
    EXPECT_THAT(Events(), ElementsAre("why"));
    EXPECT_TRUE(stomp->IsConnected());
}

TEST_F(StompTest, RoutesAFrameToItsPluginOnly)
{
    Connect();
    EXPECT_TRUE(stomp->RegisterPluginMessageCallback("events", this));
    // A name takes one callback; a second registration is turned down even for the same object.
    EXPECT_FALSE(stomp->RegisterPluginMessageCallback("events", this));
    // Plugin names are compared with their case. This frame, the one without a plugin, the one
    // that follows a line break and the malformed one are passed over without disturbing the last.
    peer.SendText("MESSAGE\nX-SocketServer-Plugin:Events\n\nother case\0"s);
    peer.SendText("MESSAGE\n\nno plugin\0"s);
    peer.SendText("\nMESSAGE\nX-SocketServer-Plugin:events\n\nbehind a heart-beat\0"s);
    peer.SendText("\r\0:\0"s);
    peer.SendText("MESSAGE\nX-SocketServer-Plugin:events\n\npush\0"s);
    EXPECT_THAT(Events(), ElementsAre("push"));

    EXPECT_TRUE(stomp->UnregisterPluginMessageCallback("events"));
    peer.SendText("MESSAGE\nX-SocketServer-Plugin:events\n\npush\0"s);
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(StompTest, NegotiatesHeartBeats)
{
    // Each direction takes the larger of what one side offers and the other wants, and 0 on either
    // side turns it off. In the third case outgoing is max(5000, 2000) = 5000 and incoming
    // max(5000, 10000) = 10000. Blanks, a plus sign and surplus values are tolerated, while a
    // single value or words switch both directions off.
    const std::tuple<std::string, std::string, int, int> cases[] = {
        {"10000,10000", "0,0", 0, 0}, {"10000,0", "0,20000", 20000, 0},  {"5000,5000", " +10000 , 2000,7", 5000, 10000},
        {"5000,5000", "5000", 0, 0},  {"5000,5000", "soon,later", 0, 0},
    };
    for (const auto& [client, server, outgoing, incoming] : cases) {
        MakeClient();
        peer.OnText(StompScript{.heartBeat = server});
        Dial(0, client);
        EXPECT_THAT(Events(), ElementsAre("connected"));
        EXPECT_EQ(stomp->HeartBeatOutgoingIntervalInMilliseconds(), outgoing) << server;
        EXPECT_EQ(stomp->HeartBeatIncomingIntervalInMilliseconds(), incoming) << server;
    }
    EXPECT_TRUE(TakeError("is not a number"));
}

TEST_F(StompTest, HeartBeatsKeepAConnectionAndSilenceEndsIt)
{
    Connect();
    RunFor(61);
    // One beat every 10 seconds makes six within 61 seconds.
    EXPECT_EQ(std::ranges::count(peer.Texts(), "\n"), 6);

    // From here on the server answers nothing. The client must put up with 13.5 seconds of that,
    // which is more than one interval.
    peer.OnText(nullptr);
    RunFor(13.5);
    EXPECT_THAT(events, IsEmpty());
    // The script returns so that the connection dialled from the "closed" callback gets its
    // answer.
    peer.OnText(StompScript{});
    dialAgainOn = "closed";
    RunFor(40);
    EXPECT_THAT(events, ElementsAre("timeout", "closed", "connected"));
}

TEST_F(StompTest, ALostConnectionIsReportedAndLeftClosed)
{
    // Retries apply to opening a connection. Once it has been established, a loss uses none of the
    // three allowed here.
    Dial(3);
    ASSERT_THAT(Events(), ElementsAre("connected"));
    peer.CutSockets();
    EXPECT_THAT(Events(), ElementsAre("lost"));
    RunFor(30);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(StompTest, WithoutRetriesAFailedOpeningIsADisconnection)
{
    peer.RefuseSockets(PeerAnswer{.fault = PeerFault::Drop});
    Dial(0);
    RunFor(5);
    // With no retries allowed, the failure ends in "lost" and there is no "gave up".
    EXPECT_THAT(events, ElementsAre("Error Status:1005", "lost"));
}

TEST_F(StompTest, RetriesAreSpacedAndAListenerCanStartOverWhenTheyRunOut)
{
    const std::string error = "Error Status:503";
    peer.RefuseSockets(PeerAnswer{.status = 503});
    dialAgainOn = "gave up";
    Dial(2);
    // Stays just below the pause of one second, so the first retry must not have happened yet.
    RunFor(0.9);
    EXPECT_THAT(Events(), ElementsAre(error));
    RunFor(1.5);
    // The last error belongs to the new connection dialled from "gave up".
    EXPECT_THAT(Events(), ElementsAre("retry 1", error, "retry 2", error, "gave up", error));

    peer.RefuseSockets(std::nullopt);
    RunFor(1);
    // The attempts are counted afresh for the new connection, so its first retry is number 1
    // again.
    EXPECT_THAT(Events(), ElementsAre("retry 1", "connected"));
}

TEST_F(StompTest, NoLeftOverRetryReplacesAFreshConnection)
{
    for (const bool fromTheListener : {true, false}) {
        MakeClient();
        peer.RefuseSockets(PeerAnswer{.status = 503});
        dialAgainOn = fromTheListener ? "Error Status:503" : "";
        Dial(3);
        // The refusal has arrived at this point but is not delivered until the Step below. The
        // server can thus start accepting before the client reacts.
        ASSERT_TRUE(Engine::Network::Instance().WaitUntilIdle(std::chrono::seconds(10)));
        peer.RefuseSockets(std::nullopt);
        Step();
        if (!fromTheListener)
            Dial(3);
        // Five seconds are long enough for retries of the first dial to come due. None may appear,
        // as the new connection has replaced it.
        RunFor(5);
        EXPECT_THAT(Events(), ElementsAre("Error Status:503", "connected"));
    }
}

TEST_F(StompTest, TheClientMayBeDestroyedAtAnyMoment)
{
    // Stops the exchange after every number of frames from none to a full round trip, with a
    // blocking disconnect on the even ones.
    for (int frames = 0; frames <= RoundTripFrames; ++frames) {
        Dial(3);
        Step(frames);
        stomp->Disconnect(frames % 2 == 0);
        MakeClient();
        // Disconnect may have reported something rightly; what counts is that nothing comes after
        // the client has been replaced.
        events.clear();
        EXPECT_THAT(Events(), IsEmpty());
    }
    EXPECT_TRUE(Await(*this, [&] { return peer.OpenSocketCount() == 0; }));
}

} // namespace
} // namespace Testing
