#pragma once

#include "engine/container/Container.h"
#include "tests/engine/support/TestEngine.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Testing {

/// Binds the hub and the routine service, and sends CoreLogger to the engine's log.
void InstallCoreServices(Engine::Container& container);

/// The engine with the logger, the hub and the routine service in the application's context.
/// Bind more into Context(), then Start() it. An error that the test does not take fails it.
class CoreTest : public EngineTest {
public:
    CoreTest();
    ~CoreTest() override;

    /// The application's context, which new scene objects are injected from.
    Engine::Container& Context();
    Zavrinto::Core::IMessageHubService& Hub() { return Context().Resolve<Zavrinto::Core::IMessageHubService>(); }
    Zavrinto::Core::ICoroutineService& Coroutines() { return Context().Resolve<Zavrinto::Core::ICoroutineService>(); }

    /// Starts the engine afresh on the same files, with only the core services bound.
    void Restart();

    /// Collects every T that is published from now on.
    template <class T>
    const std::vector<T>& Record()
    {
        auto messages = std::make_shared<std::vector<T>>();
        _records.push_back(messages);
        Hub().Subscribe<T>(this, [&list = *messages](const T& message) { list.push_back(message); });
        return *messages;
    }

private:
    std::vector<std::shared_ptr<void>> _records;
};

} // namespace Testing
