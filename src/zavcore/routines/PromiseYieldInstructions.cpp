/*
 * Implements promise instructions that stand for engine waits, each done once its operation or its
 * helper routine is.
 */
#include "zavcore/routines/PromiseYieldInstructions.h"

#include "engine/routines/AsyncOperation.h"
#include "engine/scene/Component.h"

namespace Zavrinto::Core {

Engine::Yield ToPromise(PromiseInstructionPtr instruction)
{
    return Engine::YieldValue{std::move(instruction)};
}

bool PromiseAsyncOperationWrapper::IsDone() const
{
    // A null operation counts as done, so the promise does not wait on it forever.
    return !_operation || _operation->IsDone();
}

PromiseYieldInstructionWrapper::PromiseYieldInstructionWrapper(Engine::Component& host, Engine::Yield instruction)
{
    host.StartCoroutine(NativeYield(std::move(instruction)));
}

Engine::Routine PromiseYieldInstructionWrapper::NativeYield(Engine::Yield instruction)
{
    // The routine resumes only after the wait, so the flag cannot be set early.
    co_yield instruction;
    _isDone = true;
}

} // namespace Zavrinto::Core
