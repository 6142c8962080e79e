#include "server/net/Listener.h"
#include "tests/server/support/RawConnections.h"

#include <future>
#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Zavrinto::Server;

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
        return SlowAnswer{.Work = [this] { Gate.wait(); }, .Finish = [] { return HttpAnswer{.Body = "slow"}; }};
    }
    std::unique_ptr<ISocketSession> OpenSocket(ISocketPeer&) override { return nullptr; }
    void ReportFailure(const std::string& message) override { ADD_FAILURE() << message; }

    std::promise<void> Opening;
    std::shared_future<void> Gate = Opening.get_future().share();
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

} // namespace
} // namespace Testing
