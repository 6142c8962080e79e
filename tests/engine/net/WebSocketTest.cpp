/*
 * Checks web sockets against a loopback peer in lockstep with the network. Open creates a socket,
 * logs its events as text and returns the one that ends the opening; NextEvent waits for the one
 * after. A test then acts on either end and compares the log with what the peer recorded.
 */
#include "engine/net/Network.h"
#include "tests/engine/support/LoopbackPeer.h"
#include "tests/engine/support/NetworkWait.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using namespace std::string_literals;
using ::testing::ElementsAre;

class WebSocketTest : public EngineTest {
protected:
    WebSocketTest() { RunInLockstepWithNetwork(); }

    /// Gives the event that ends the opening.
    std::string Open(const std::string& url, WebSocketOptions options = {})
    {
        socket = Network::Instance().CreateWebSocket(url);
        socket->Opened.Add(this, [this] { events.push_back("opened"); });
        socket->TextReceived.Add(this, [this](const std::string& text) { events.push_back(text); });
        socket->Closed.Add(this, [this](int code) { events.push_back(fmt::format("closed {}", code)); });
        socket->Failed.Add(this, [this] { events.push_back("failed"); });
        socket->Open(std::move(options));
        // Listeners must not be called from within Open, even when it is bound to fail.
        EXPECT_TRUE(events.empty());
        return NextEvent();
    }

    std::string NextEvent()
    {
        // Returns "nothing" if no event comes in time, so the caller's comparison fails with a
        // readable value.
        if (!Await(*this, [this] { return !events.empty(); }))
            return "nothing";
        EXPECT_EQ(events.size(), 1u);
        // Empties the log as it reads, since Open expects to find no events left from an earlier
        // socket.
        return std::exchange(events, {}).front();
    }

    LoopbackPeer peer;
    std::shared_ptr<WebSocket> socket;
    std::vector<std::string> events;
};

TEST_F(WebSocketTest, ExchangesTextsInOrderWithinOneLockstepFrame)
{
    peer.OnText([](const std::string& text) { return std::vector{text + "1", text + "2", text + "3"}; });
    Network::Instance().MapHostToLoopback("town.invalid", peer.Port());
    ASSERT_EQ(Open("ws://town.invalid/socket?v=1", {.Headers = {{"X-Key", "k"}}}), "opened");
    const PeerRequest opening = peer.SocketOpenings().at(0);
    EXPECT_EQ(opening.target, "/socket?v=1");
    EXPECT_EQ(opening.Header("Host"), "town.invalid");
    EXPECT_EQ(opening.Header("X-Key"), "k");

    // Binary messages raise no event, so this one must not show up among the texts below.
    peer.SendBinary("ignored");
    socket->Send("a\0"s);
    socket->Send("b");
    Step();
    // The escape \000 ends after three digits, so each of the first texts is "a", a zero byte and
    // a digit.
    EXPECT_THAT(events, ElementsAre("a\0001"s, "a\0002"s, "a\0003"s, "b1", "b2", "b3"));

    events.clear();
    // Too long for the 16-bit length of a WebSocket frame.
    socket->Send(std::string(300'000, 'x'));
    Step();
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(WebSocketTest, ReportsHowAConnectionEnded)
{
    // The actions reach the socket by reference and so act on the one opened last. 1000 is a
    // normal close, 4001 the peer's own code, and 1006 stands for a connection that broke without
    // a close frame.
    const std::pair<std::function<void()>, std::string> endings[] = {
        {[&] { socket->Close(); }, "closed 1000"},
        {[&] { peer.CloseSockets(4001); }, "closed 4001"},
        {[&] { peer.CutSockets(); }, "closed 1006"},
        {[&] { peer.SendText("not UTF-8: \xff"); }, "failed"},
    };
    for (const auto& [end, expected] : endings) {
        ASSERT_EQ(Open(peer.SocketUrl()), "opened");
        end();
        EXPECT_EQ(NextEvent(), expected);
        EXPECT_FALSE(socket->IsOpen());
    }
}

TEST_F(WebSocketTest, AFailedOpeningTellsTheStatusIfThereWasOne)
{
    EXPECT_EQ(Open(fmt::format("ws://127.0.0.1:{}/", LoopbackPeer::RefusingPort())), "failed");
    // Nobody answered, so there is no status to tell.
    EXPECT_EQ(socket->HandshakeStatus(), std::nullopt);
    EXPECT_EQ(Open(peer.Url("/")), "failed");

    peer.RefuseSockets(PeerAnswer{.status = 403});
    EXPECT_EQ(Open(peer.SocketUrl()), "failed");
    EXPECT_EQ(socket->HandshakeStatus(), 403);

    peer.RefuseSockets(PeerAnswer{.fault = PeerFault::Hold});
    EXPECT_EQ(Open(peer.SocketUrl(), {.Timeout = 30ms}), "failed");
    // The status 403 belonged to the previous socket; this opening timed out without an answer.
    EXPECT_EQ(socket->HandshakeStatus(), std::nullopt);
}

TEST_F(WebSocketTest, VerifiesTheCertificateAndTheHostNameUnlessAVerifierDecides)
{
    LoopbackPeer secure(LoopbackPeer::Security::SelfSigned);
    Network::Instance().MapHostToLoopback("localhost", secure.Port());
    const auto pinned = [&](const std::string&, const std::string& pem) { return pem == secure.CertificatePem(); };
    const auto distrustful = [](const std::string&, const std::string&) { return false; };

    EXPECT_EQ(Open("wss://localhost/"), "failed");
    // A verifier replaces the usual check in both directions: it accepts a certificate that is not
    // trusted yet, and further down refuses one that is.
    EXPECT_EQ(Open("wss://localhost/", {.Verifier = pinned}), "opened");

    Network::Instance().TrustOnly(secure.CertificatePem());
    EXPECT_EQ(Open("wss://localhost/"), "opened");
    EXPECT_EQ(Open(secure.SocketUrl()), "failed");
    EXPECT_EQ(Open("wss://localhost/", {.Verifier = distrustful}), "failed");
    // Of the five attempts only the two that opened may have reached the peer with a request.
    EXPECT_EQ(secure.SocketOpenings().size(), 2u);
}

TEST_F(WebSocketTest, DroppedFromItsOwnEventItFallsSilentButStillSaysGoodbye)
{
    peer.OnText([](const std::string&) { return std::vector<std::string>{"first", "second"}; });
    ASSERT_EQ(Open(peer.SocketUrl()), "opened");
    // Runs after the listener added by Open, so "first" is already logged when the socket is
    // dropped. "second" must then go unheard, while both texts sent here still reach the peer
    // before the connection closes, which makes three with "hello".
    socket->TextReceived.Add(this, [this] {
        socket->Send("bye");
        socket->Send("for good");
        socket.reset();
    });
    socket->Send("hello");

    EXPECT_TRUE(Await(*this, [&] { return peer.Texts().size() == 3 && peer.OpenSocketCount() == 0; }));
    EXPECT_THAT(events, ElementsAre("first"));
}

TEST_F(WebSocketTest, OutlivesTheRun)
{
    ASSERT_EQ(Open(peer.SocketUrl()), "opened");
    Restart();
    // The test still holds the socket after the restart, so it must remain usable as an object
    // while its connection is closed.
    EXPECT_FALSE(socket->IsOpen());
    EXPECT_TRUE(Await(*this, [&] { return peer.OpenSocketCount() == 0; }));
}

} // namespace
} // namespace Testing
