#include "tests/engine/support/NetworkWait.h"

#include "engine/net/Network.h"

#include <thread>

namespace Testing {

using namespace std::chrono_literals;

/// Only a failing test waits this long; a busy machine must not.
constexpr auto Patience = 10s;

void RunInLockstepWithNetwork()
{
    Engine::Network::Instance().SetLockstep(Patience);
}

bool Await(TestEngine& engine, const std::function<bool()>& condition)
{
    constexpr double FrameSeconds = 0.0001;
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
        engine.Runtime().Step(FrameSeconds);
    }
    return true;
}

} // namespace Testing
