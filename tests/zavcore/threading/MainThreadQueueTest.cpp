#include "engine/scene/SceneObject.h"
#include "tests/engine/support/TestEngine.h"
#include "zavcore/threading/MainThreadQueueService.h"

#include <thread>

namespace Zavrinto::Core {

namespace {

using Queue = MainThreadQueueService;
using MainThreadQueueTest = Testing::EngineTest;

TEST_F(MainThreadQueueTest, RunsWorkFromOtherThreadsInOrderAndOnTime)
{
    std::string ran;
    Queue::QueueOnMainThread([&] { ran += "too early"; });
    Queue::Initialize();
    std::jthread([&] {
        EXPECT_FALSE(Queue::IsOnEngineMainThread());
        Queue::QueueOnMainThread([&] { ran += 'L'; }, 0.5f);
        Queue::QueueOnMainThread([&] { ran += 'd'; }, -1);
        Queue::QueueOnMainThread([&] { Queue::QueueOnMainThread([&] { ran += 'n'; }); });
        Queue::QueueOnMainThread(nullptr);
        Queue::QueueOnMainThread([] { throw 7; });
        Queue::QueueOnMainThread([&] { ran += Queue::IsOnEngineMainThread() ? 'a' : '?'; });
    }).join();

    Step();
    EXPECT_EQ(ran, "ad");
    EXPECT_EQ(TakeErrors().size(), 2u);
    RunFor(0.4);
    EXPECT_EQ(ran, "adn");
    RunFor(0.2);
    EXPECT_EQ(ran, "adnL");

    Queue::QueueOnMainThread([&] { ran += "too late"; });
    Queue::Instance()->Object().DestroyImmediate();
    Queue::Initialize();
    Step();
    EXPECT_EQ(ran, "adnL");
}

} // namespace

} // namespace Zavrinto::Core
