#include "server/net/Listener.h"
#include "tests/server/support/RawConnections.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace Testing {
namespace {

using namespace Zavrinto::Server;
using namespace std::chrono_literals;

constexpr char HalfAHeader[] = "GET /quick HTTP/1.1\r\nHo";
constexpr char HalfABody[] = "POST /quick HTTP/1.1\r\nContent-Length: 100\r\n\r\nhalf";
/// More than the system buffers for a reader who reads nothing.
constexpr std::size_t BigAnswerBytes = std::size_t{8} * 1024 * 1024;
/// Takes in little of what it does not read.
constexpr int TinyReceiveBuffer = 4096;
/// How long a test waits for the server to end an answer that it should, which only a failing test waits out: well
/// within the 30 s after which the server ends an answer that does not move in any case.
constexpr auto Closing = 10s;

std::string Ask(const std::string& path, const std::string& session = {})
{
    return "GET " + path + " HTTP/1.1\r\n" + (session.empty() ? "" : "X-AUTH-TOKEN: " + session + "\r\n") + "\r\n";
}

/// Answers "/slow" once the test lets it, "/twice" after slow work that needs more of it, "/big" with
/// BigAnswerBytes, and everything else at once. The session token names the account.
class GatedService final : public IService {
public:
    Reply Answer(const HttpRequest& request) override
    {
        if (request.Path == "/twice") {
            return SlowAnswer{.Work = [] {}, .Finish = [this]() -> Reply { return Answer({.Path = "/slow"}); }};
        }
        if (request.Path == "/big")
            return HttpAnswer{.Body = std::string(BigAnswerBytes, 'x'), .Owner = request.SessionToken};
        if (request.Path != "/slow")
            return HttpAnswer{.Body = "quick", .Owner = request.SessionToken};
        ++Waiting;
        return SlowAnswer{.Work = [this] { Gate.wait(); }, .Finish = [] { return HttpAnswer{.Body = "slow"}; }};
    }
    std::unique_ptr<ISocketSession> OpenSocket(ISocketPeer&) override { return nullptr; }
    void ReportFailure(const std::string& message) override { ADD_FAILURE() << message; }

    std::promise<void> Opening;
    std::shared_future<void> Gate = Opening.get_future().share();
    /// The slow calls that have come in.
    std::atomic<int> Waiting = 0;
};

TEST(ListenerTest, SlowWorkHoldsUpNobodyElse)
{
    GatedService service;
    const Listener listener(0, service, {"127.0.0.1"});
    const auto send = [&](const std::string& path) { return SendHttp(listener.Port(), "GET", path, "").Body; };

    auto slow = std::async(std::launch::async, send, "/slow");
    auto second = std::async(std::launch::async, send, "/twice");
    EXPECT_EQ(send("/quick"), "quick");
    EXPECT_EQ(send("/quick"), "quick");
    service.Opening.set_value();
    EXPECT_EQ(slow.get(), "slow");
    EXPECT_EQ(second.get(), "slow");
}

/// Its sockets' sessions count their pulses, and say when there have been three.
class PulsedService final : public IService {
public:
    class Session final : public ISocketSession {
    public:
        explicit Session(PulsedService& service) : _service(service) {}
        void OnText(std::string_view) override {}
        void OnPulse() override
        {
            if (++_pulses == 3)
                _service.Pulsed.set_value();
        }

    private:
        PulsedService& _service;
        int _pulses = 0;
    };

    Reply Answer(const HttpRequest&) override { return HttpAnswer{}; }
    std::unique_ptr<ISocketSession> OpenSocket(ISocketPeer&) override { return std::make_unique<Session>(*this); }
    void ReportFailure(const std::string& message) override { ADD_FAILURE() << message; }

    std::promise<void> Pulsed;
};

TEST(ListenerTest, ASocketHasItsPulseThoughTheClientSendsNothing)
{
    PulsedService service;
    const Listener listener(0, service, {"127.0.0.1"}, std::chrono::milliseconds(1));
    const RawSocket socket(listener.Port());
    EXPECT_EQ(service.Pulsed.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

TEST(ListenerTest, ConnectionsThatSendTooLittleMakeWayForACallerWhoSendsAtOnce)
{
    GatedService service;
    const Listener listener(0, service, {"127.0.0.1"}, {}, {.Connections = 6, .SuspectAfter = 100ms});
    std::vector<std::unique_ptr<RawConnection>> stalled;
    for (int connection = 0; connection < 6; ++connection) {
        stalled.push_back(std::make_unique<RawConnection>(listener.Port()));
        stalled.back()->Send(std::array<std::string, 3>{"", HalfAHeader, HalfABody}[connection % 3]);
    }
    // Each has been under way for longer than SuspectAfter since the listener took it.
    ASSERT_TRUE(AwaitTaken(listener.Port()));
    std::this_thread::sleep_for(200ms);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(SendHttp(listener.Port(), "GET", "/quick", "").Body, "quick");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // The one that had stalled longest made way.
    EXPECT_TRUE(stalled[0]->ClosesWithin(2s));
    for (int connection = 1; connection < 6; ++connection)
        EXPECT_FALSE(stalled[connection]->ClosesWithin(100ms)) << connection;
}

TEST(ListenerTest, ABurstOfCallersIsAnsweredWholeThoughItExceedsTheConnections)
{
    GatedService service;
    const Listener listener(0, service, {"127.0.0.1"}, {}, {.Connections = 4});
    // All of them connect before any sends its call, so that each newcomer finds the others still sending.
    std::vector<std::unique_ptr<RawConnection>> burst;
    for (int caller = 0; caller < 24; ++caller)
        burst.push_back(std::make_unique<RawConnection>(listener.Port()));
    for (const auto& caller : burst)
        caller->Send(Ask("/quick"));
    for (int caller = 0; caller < 24; ++caller)
        EXPECT_EQ(burst[caller]->Receive().Body, "quick") << caller;
}

TEST(ListenerTest, AStalledSenderMakesWayBeforeAnIdleConnectionOrAnUploadThatMoves)
{
    GatedService service;
    const Listener listener(0, service, {"127.0.0.1"}, {}, {.Connections = 3, .SuspectAfter = 200ms});
    RawConnection idle(listener.Port());
    idle.Send(Ask("/quick"));
    ASSERT_EQ(idle.Receive().Body, "quick");
    RawConnection upload(listener.Port());
    upload.Send("POST /quick HTTP/1.1\r\nContent-Length: 1000\r\n\r\n");
    RawConnection stalled(listener.Port());
    stalled.Send(HalfAHeader);
    ASSERT_TRUE(AwaitTaken(listener.Port()));
    auto uploading = std::async(std::launch::async, [&] {
        for (int piece = 0; piece < 20; ++piece) {
            upload.Send("x");
            std::this_thread::sleep_for(25ms);
        }
    });
    // The stalled one has been under way for longer than SuspectAfter since the listener took it, while the upload
    // still moves.
    std::this_thread::sleep_for(300ms);

    EXPECT_EQ(SendHttp(listener.Port(), "GET", "/quick", "").Body, "quick");
    EXPECT_TRUE(stalled.ClosesWithin(2s));
    uploading.get();
    EXPECT_FALSE(idle.ClosesWithin(100ms));
    EXPECT_FALSE(upload.ClosesWithin(100ms));
}

TEST(ListenerTest, AnAccountThatReadsNoAnswersKeepsNoOtherPlayerOut)
{
    GatedService service;
    const Listener listener(0, service, {"127.0.0.1"}, {},
                            {.Connections = 8, .SuspectAfter = 100ms, .ConnectionsPerAccount = 3});
    std::string hoard;
    for (int request = 0; request < 5; ++request)
        hoard += Ask("/big", "greedy");
    std::vector<std::unique_ptr<RawConnection>> hoarders;
    const auto addHoarders = [&](int count) {
        for (int hoarder = 0; hoarder < count; ++hoarder) {
            hoarders.push_back(std::make_unique<RawConnection>(listener.Port(), TinyReceiveBuffer));
            hoarders.back()->Send(hoard);
        }
    };
    addHoarders(8);

    for (int login = 0; login < 5; ++login) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(SendHttp(listener.Port(), "GET", "/quick", "", {{"X-AUTH-TOKEN", "other"}}).Body, "quick") << login;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << login;
        addHoarders(2);
    }
}

TEST(ListenerTest, AnOwnerHoldsOnlySoManyUnreadAnswers)
{
    GatedService service;
    constexpr auto suspectAfter = 50ms;
    const Listener listener(0, service, {"127.0.0.1"}, {},
                            {.SuspectAfter = suspectAfter, .UnreadAnswerBytesPerOwner = BigAnswerBytes * 3 / 2});
    // An address without an account counts as one owner too.
    for (const std::string owner : {"greedy", ""}) {
        std::vector<std::unique_ptr<RawConnection>> unread;
        for (int answer = 0; answer < 4; ++answer) {
            unread.push_back(std::make_unique<RawConnection>(listener.Port(), TinyReceiveBuffer));
            unread.back()->Send(Ask("/big", owner));
            // Each answer has stalled, in the server's eyes too, before the next begins.
            ASSERT_TRUE(unread.back()->Stalls(suspectAfter * 4)) << owner << answer;
        }
        RawConnection another(listener.Port(), TinyReceiveBuffer);
        another.Send(Ask("/big", "another"));
        ASSERT_TRUE(another.AnswerBegins()) << owner;

        for (int answer = 0; answer < 3; ++answer)
            EXPECT_TRUE(unread[answer]->ClosesWithin(Closing)) << owner << answer;
        // The newest stays; reading it to its end does not close it.
        EXPECT_EQ(unread[3]->Receive().Body.size(), BigAnswerBytes) << owner;
        EXPECT_FALSE(unread[3]->ClosesWithin(500ms)) << owner;
        EXPECT_EQ(another.Receive().Body.size(), BigAnswerBytes) << owner;
        EXPECT_FALSE(another.ClosesWithin(500ms)) << owner;
    }
}

TEST(ListenerTest, TheAnswersThatNobodyReadsHoldOnlySoMuchInAllWhileAReaderGetsEach)
{
    GatedService service;
    constexpr auto suspectAfter = 50ms;
    const Listener listener(0, service, {"127.0.0.1"}, {},
                            {.SuspectAfter = suspectAfter, .UnreadAnswerBytes = BigAnswerBytes * 5 / 2});
    RawConnection reader(listener.Port());
    std::vector<std::unique_ptr<RawConnection>> unread;
    // Each of another owner, so that none of them is beyond its own bound; the second has no account.
    for (const std::string owner : {"first", "", "second", "third", "fourth"}) {
        unread.push_back(std::make_unique<RawConnection>(listener.Port(), TinyReceiveBuffer));
        unread.back()->Send(Ask("/big", owner));
        // It has stalled, in the server's eyes too, before the reader's answer begins.
        ASSERT_TRUE(unread.back()->Stalls(suspectAfter * 4)) << owner;
        reader.Send(Ask("/big", "reader"));
        EXPECT_EQ(reader.Receive().Body.size(), BigAnswerBytes) << owner;
    }

    // Beside each answer to the reader, only the newest unread one fitted.
    for (std::size_t owner = 0; owner + 1 < unread.size(); ++owner)
        EXPECT_TRUE(unread[owner]->ClosesWithin(Closing)) << owner;
    // Reading it to its end does not close it.
    EXPECT_EQ(unread.back()->Receive().Body.size(), BigAnswerBytes);
    EXPECT_FALSE(unread.back()->ClosesWithin(500ms));
}

TEST(ListenerTest, AnHttp10ClientThatAsksToKeepTheConnectionIsToldItMay)
{
    GatedService service;
    const Listener listener(0, service, {"127.0.0.1"});
    RawConnection client(listener.Port());
    for (int request = 0; request < 2; ++request) {
        client.Send("GET /quick HTTP/1.0\r\nConnection: keep-alive\r\n\r\n");
        const RawAnswer answer = client.Receive();
        EXPECT_EQ(answer.Body, "quick");
        EXPECT_EQ(answer.Headers.contains("connection") ? answer.Headers.at("connection") : "", "keep-alive");
    }
    client.Send("GET /quick HTTP/1.0\r\n\r\n");
    EXPECT_EQ(client.Receive().Body, "quick");
    EXPECT_TRUE(client.ClosesWithin(2s));
}

TEST(ListenerTest, AHeaderAndABodyHaveDeadlinesButAClientMayWaitBetweenRequests)
{
    GatedService service;
    const Listener listener(0, service, {"127.0.0.1"}, {}, {.HeaderTime = 300ms, .BodyTime = 300ms});
    RawConnection halfHeader(listener.Port());
    halfHeader.Send(HalfAHeader);
    RawConnection halfBody(listener.Port());
    halfBody.Send(HalfABody);
    RawConnection answered(listener.Port());
    answered.Send("GET /quick HTTP/1.1\r\n\r\n");

    EXPECT_TRUE(halfHeader.ClosesWithin(3s));
    EXPECT_TRUE(halfBody.ClosesWithin(3s));
    EXPECT_FALSE(answered.ClosesWithin(1s));
    // The next request's deadline begins with its first byte.
    answered.Send(HalfAHeader);
    EXPECT_TRUE(answered.ClosesWithin(3s));
}

TEST(ListenerTest, UnfinishedBodiesHoldOnlySoMuchInAll)
{
    GatedService service;
    const Listener listener(0, service, {"127.0.0.1"}, {}, {.UnfinishedBodyBytes = 100'000});
    std::vector<std::unique_ptr<RawConnection>> uploads;
    for (int upload = 0; upload < 3; ++upload) {
        uploads.push_back(std::make_unique<RawConnection>(listener.Port()));
        uploads.back()->Send("POST /quick HTTP/1.1\r\nContent-Length: 60000\r\n\r\n" + std::string(1000, 'x'));
    }

    // Which two go depends on the order in which their headers come in.
    std::vector<RawConnection*> left;
    for (const auto& upload : uploads) {
        if (!upload->ClosesWithin(1s))
            left.push_back(upload.get());
    }
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(SendHttp(listener.Port(), "POST", "/quick", "small").Body, "quick");
    EXPECT_FALSE(left.front()->ClosesWithin(100ms));
}

TEST(ListenerTest, ConnectionsBeingAnsweredStayAndAnIdleOneMakesWay)
{
    GatedService service;
    const Listener listener(0, service, {"127.0.0.1"}, {}, {.Connections = 3});
    const auto send = [&](const std::string& path) { return SendHttp(listener.Port(), "GET", path, "").Body; };
    auto first = std::async(std::launch::async, send, "/slow");
    auto second = std::async(std::launch::async, send, "/slow");
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (service.Waiting < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    if (service.Waiting < 2) {
        // Lets the callers go, so that the test fails rather than waits for them for ever.
        service.Opening.set_value();
        FAIL() << "The slow calls did not come in.";
    }
    RawConnection idle(listener.Port());
    RawConnection later(listener.Port());

    EXPECT_TRUE(idle.ClosesWithin(2s));
    EXPECT_FALSE(later.ClosesWithin(100ms));
    service.Opening.set_value();
    EXPECT_EQ(first.get(), "slow");
    EXPECT_EQ(second.get(), "slow");
}

/// Closes every socket at once, as the socket server does beyond its limits.
class ClosingService final : public IService {
public:
    struct Silent final : ISocketSession {
        void OnText(std::string_view) override {}
    };

    Reply Answer(const HttpRequest&) override { return HttpAnswer{}; }
    std::unique_ptr<ISocketSession> OpenSocket(ISocketPeer& peer) override
    {
        peer.Close();
        return std::make_unique<Silent>();
    }
    void ReportFailure(const std::string& message) override { ADD_FAILURE() << message; }
};

TEST(ListenerTest, ASocketThatTheServerClosesLetsGoOfItsDescriptorThoughTheClientKeepsSilent)
{
    ClosingService service;
    const Listener listener(0, service, {"127.0.0.1"});
    RawConnection silent(listener.Port());
    silent.Send("GET /socket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    EXPECT_TRUE(silent.ClosesWithin(3s));
}

} // namespace
} // namespace Testing
