/*
 * Compares publishing a message through the hub with calling the same handlers in a plain loop.
 * Ten wallets are subscribed and also wrapped in functions, so both ways end in the same method.
 * The hub is judged by the ratio of the two times and by its allocations.
 */
#include "benchmarks/Budget.h"
#include "zavcore/message_hub/CoreDefaultChannel.h"
#include "zavcore/message_hub/MessageHubService.h"

namespace {

using namespace Zavrinto::Core;

constexpr int SubscriberCount = 10;
/// Enough that the call of the measured body itself does not count.
constexpr int PublicationsPerCall = 100;

struct CoinsEarned : IMessage {
    int Amount = 1;
};

struct Wallet : Engine::Owner {
    void OnCoinsEarned(const CoinsEarned& message) { Coins += message.Amount; }

    std::int64_t Coins = 0;
};

} // namespace

KESTRO_BENCHMARK(MessageHub)
{
    CoreMessageHubMainChannel channel;
    MessageHubService service(channel);
    IMessageHubService& hub = service;
    // Sized up front, because the subscriptions and the lambdas refer to the wallets by address
    // and growth would move them.
    std::vector<Wallet> wallets(SubscriberCount);
    std::vector<std::function<void(const CoinsEarned&)>> functions;
    for (Wallet& wallet : wallets) {
        hub.Subscribe(&wallet, &Wallet::OnCoinsEarned);
        functions.emplace_back([&wallet](const CoinsEarned& message) { wallet.OnCoinsEarned(message); });
    }

    const std::function<void()> publish = [&] {
        for (int count = 0; count < PublicationsPerCall; ++count)
            hub.Publish(CoinsEarned{});
    };
    // The baseline makes 100 times 10 handler calls, as many as the 100 publications should
    // deliver.
    const double plainLoop = Bench::NanosecondsPerCall([&] {
        for (int count = 0; count < PublicationsPerCall; ++count) {
            for (const auto& function : functions)
                function(CoinsEarned{});
        }
    });
    Bench::AtMost("Publishing to 10 subscribers", Bench::NanosecondsPerCall(publish) / plainLoop, 3, "x a plain loop");
    // This counts all 100 publications together, so a single allocation among them misses the
    // budget.
    Bench::AtMost("Allocations while publishing", double(Bench::CountAllocations(publish)), 0, "");
}
