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

/// Answers "/slow" once the test lets it, "/twice" after slow work that needs more of it, and everything else at once.
class GatedService final : public IService {
public:
    Reply Answer(const HttpRequest& request) override
    {
        if (request.Path == "/twice") {
            return SlowAnswer{.Work = [] {}, .Finish = [this]() -> Reply { return Answer({.Path = "/slow"}); }};
        }
        if (request.Path != "/slow")
            return HttpAnswer{.Body = "quick"};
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
    const Listener listener(0, service, {"127.0.0.1"}, {}, {.UnfinishedRequests = 3});
    std::vector<std::unique_ptr<RawConnection>> stalled;
    for (int connection = 0; connection < 6; ++connection) {
        stalled.push_back(std::make_unique<RawConnection>(listener.Port()));
        stalled.back()->Send(std::array<std::string, 3>{"", HalfAHeader, HalfABody}[connection % 3]);
    }

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(SendHttp(listener.Port(), "GET", "/quick", "").Body, "quick");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // Each newcomer ended the oldest, the caller's connection too.
    for (int connection = 0; connection < 4; ++connection)
        EXPECT_TRUE(stalled[connection]->ClosesWithin(2s)) << connection;
    for (int connection = 4; connection < 6; ++connection)
        EXPECT_FALSE(stalled[connection]->ClosesWithin(100ms)) << connection;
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
    while (service.Waiting < 2)
        std::this_thread::sleep_for(10ms);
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
