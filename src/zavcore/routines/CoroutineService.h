#pragma once

#include "engine/scene/Component.h"
#include "zavcore/routines/ICoroutineService.h"

#include <string_view>

namespace Zavrinto::Core {

/// Hosts the services' routines, on a scene object of its own that lasts for the whole run:
/// `container.BindComponent<CoroutineService>().As<ICoroutineService>().WithoutHooks().NonLazy()`.
class CoroutineService final : public Engine::Component, public ICoroutineService {
public:
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override;
    std::shared_ptr<PromiseEnumerator> StartCoroutineWithPromise(Engine::Routine routine) override;
    std::shared_ptr<DirectChainPromiseEnumerator>
    StartCoroutineWithDirectChainPromise(Engine::Routine routine, int maxIterationsInSameFrame) override;
    void StopCoroutine(const Engine::RoutineHandle& handle) override;
    void StopCoroutine(const Engine::Routine& routine) override;
    void StopAllCoroutines() override;
    /// Destroys the service's scene object.
    void Dispose() override;

    /// Always throws: a routine cannot be started by its name.
    [[noreturn]] void StartCoroutine(std::string_view methodName, const std::any& value = {});

private:
    bool WasDisposed() const;
};

} // namespace Zavrinto::Core
