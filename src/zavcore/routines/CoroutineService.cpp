/*
 * Starts and stops routines through the component base, and wraps them in promises on request. All
 * of this depends on the component being alive: after disposal, starting gives an empty handle and
 * stopping a single routine does nothing. Both promise methods go through StartCoroutine, so they
 * share that check.
 */
#include "zavcore/routines/CoroutineService.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "zavcore/routines/PromiseEnumerator.h"

namespace Zavrinto::Core {

using namespace Engine;

RoutineHandle CoroutineService::StartCoroutine(Routine routine)
{
    return WasDisposed() ? RoutineHandle() : Component::StartCoroutine(std::move(routine));
}

void CoroutineService::StartCoroutine(std::string_view, const std::any&)
{
    throw NotSupportedException(
        "This method overload is not supported by the system. Please call StartCoroutine(IEnumerator routine);");
}

std::shared_ptr<PromiseEnumerator> CoroutineService::StartCoroutineWithPromise(Routine routine)
{
    auto promise = std::make_shared<PromiseEnumerator>(std::move(routine), *this);
    // After disposal the promise is still returned, but nothing is scheduled to step it, so its
    // callbacks do not run.
    StartCoroutine(promise);
    return promise;
}

std::shared_ptr<DirectChainPromiseEnumerator>
CoroutineService::StartCoroutineWithDirectChainPromise(Routine routine, int maxIterationsInSameFrame)
{
    auto promise = std::make_shared<DirectChainPromiseEnumerator>(std::move(routine), *this, maxIterationsInSameFrame);
    StartCoroutine(promise);
    return promise;
}

void CoroutineService::StopCoroutine(const RoutineHandle& handle)
{
    if (!WasDisposed())
        Component::StopCoroutine(handle);
}

void CoroutineService::StopCoroutine(const Routine& routine)
{
    if (!WasDisposed())
        Component::StopCoroutine(routine);
}

void CoroutineService::StopAllCoroutines()
{
    Component::StopAllCoroutines();
}

void CoroutineService::Dispose()
{
    // A second call ends here, because the scene object is already gone.
    if (WasDisposed())
        return;
    StopAllCoroutines();
    Object().DestroyImmediate();
}

bool CoroutineService::WasDisposed() const
{
    return !GetLifetime().IsAlive();
}

} // namespace Zavrinto::Core
