#include "server/net/Listener.h"
#include "tests/server/support/RawConnections.h"

#include <future>
#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Zavrinto::Server;

/// Answers "/slow" once the test lets it, and everything else at once.
class GatedService final : public IService {
public:
    Reply Answer(const HttpRequest& request) override
    {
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
    auto second = std::async(std::launch::async, send, "/slow");
    EXPECT_EQ(send("/quick"), "quick");
    EXPECT_EQ(send("/quick"), "quick");
    service.Opening.set_value();
    EXPECT_EQ(slow.get(), "slow");
    EXPECT_EQ(second.get(), "slow");
}

} // namespace
} // namespace Testing
