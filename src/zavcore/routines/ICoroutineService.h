#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/routines/Routine.h"

namespace Zavrinto::Core {

class DirectChainPromiseEnumerator;
class PromiseEnumerator;

/// Runs routines for objects that are no scene components. A reload stops them all.
/// The service may be gone before another service's destructor runs: there, use RoutineHandle::Stop.
class ICoroutineService : public Engine::IDisposable {
public:
    /// The first step runs before this returns.
    virtual Engine::RoutineHandle StartCoroutine(Engine::Routine routine) = 0;
    virtual std::shared_ptr<PromiseEnumerator> StartCoroutineWithPromise(Engine::Routine routine) = 0;
    virtual std::shared_ptr<DirectChainPromiseEnumerator>
    StartCoroutineWithDirectChainPromise(Engine::Routine routine, int maxIterationsInSameFrame) = 0;
    /// Both do nothing for an empty argument, or a routine that has ended.
    virtual void StopCoroutine(const Engine::RoutineHandle& handle) = 0;
    virtual void StopCoroutine(const Engine::Routine& routine) = 0;
    virtual void StopAllCoroutines() = 0;
};

} // namespace Zavrinto::Core
