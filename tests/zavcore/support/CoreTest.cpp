#include "tests/zavcore/support/CoreTest.h"

#include "engine/scene/SceneManager.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/logger/CoreLoggerEngineHandler.h"
#include "zavcore/message_hub/CoreDefaultChannel.h"
#include "zavcore/message_hub/MessageHubService.h"
#include "zavcore/routines/CoroutineService.h"

namespace Testing {

using namespace Zavrinto::Core;

void InstallCoreServices(Engine::Container& container)
{
    CoreLogger::AddHandler(std::make_shared<CoreLoggerEngineHandler>(Engine::Log::Handler()));
    container.BindComponent<CoroutineService>().As<ICoroutineService>().WithoutHooks().NonLazy();
    container.Bind<CoreMessageHubMainChannel>().As<IMessageHubMainChannel>().WhenInjectedInto<MessageHubService>();
    container.Bind<MessageHubService>().As<IMessageHubService, IMessageChannel, IAllMessageChannel>();
    // Made first, so that they outlive whatever a test binds.
    container.Resolve<ICoroutineService>();
    container.Resolve<IMessageHubService>();
}

CoreTest::CoreTest()
{
    InstallCoreServices(Context());
}

CoreTest::~CoreTest()
{
    // Services may still publish while the engine shuts down, when the test's members are gone.
    Hub().UnsubscribeAll(this);
}

Engine::Container& CoreTest::Context()
{
    return Engine::SceneManager::Instance().PersistentScene().Context();
}

void CoreTest::Restart()
{
    TestEngine::Restart();
    InstallCoreServices(Context());
}

} // namespace Testing
