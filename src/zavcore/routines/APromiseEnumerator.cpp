/*
 * Keeps the outcome, the callbacks and the last two yielded values of a promise, while the derived
 * class does the stepping. Success and failure are remembered once raised, so a callback added
 * later is called from the very method that adds it. Custom instructions work differently: one
 * that finds no callback is cached under its class until the first callback for that class
 * arrives.
 */
#include "zavcore/routines/APromiseEnumerator.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/Component.h"

namespace Zavrinto::Core {

APromiseEnumerator::APromiseEnumerator(Engine::Routine coroutineIEnumerator, Engine::Component& host)
    : CoroutineIEnumerator(std::move(coroutineIEnumerator)), Host(&host)
{
    if (!CoroutineIEnumerator)
        throw std::invalid_argument("A promise needs a routine.");
}

APromiseEnumerator& APromiseEnumerator::OnSuccess(Engine::Callback<> callback)
{
    _onSuccessCallbacks.push_back(std::move(callback));
    if (_hasAlreadySucceeded)
        RaiseSuccess();
    return *this;
}

APromiseEnumerator& APromiseEnumerator::OnFailure(FailureCallback callback)
{
    _onFailureCallbacks.push_back(std::move(callback));
    if (_raisedFailureYieldInstruction)
        RaiseFailure(_raisedFailureYieldInstruction);
    return *this;
}

APromiseEnumerator& APromiseEnumerator::OnProgress(Engine::Callback<const PromiseProgressYieldInstruction&> callback)
{
    return OnCustom(std::move(callback));
}

APromiseEnumerator& APromiseEnumerator::AddCustomCallback(std::type_index type, CustomCallback callback)
{
    _onCustomCallbacks[type].push_back(std::move(callback));
    // The exchange empties the cache, so a second callback for this class gets only the
    // instructions raised from now on.
    for (const auto& instruction : std::exchange(_raisedCustomYieldInstructionCache[type], {}))
        RaisePromiseCustomYieldInstruction(*instruction);
    return *this;
}

void APromiseEnumerator::Reset()
{
    throw Engine::NotSupportedException("Promise enumerator reset is not supported");
}

void APromiseEnumerator::Dispose()
{
    _enumeratorCurrent = {};
    _enumeratorPrevious = {};
    _raisedFailureYieldInstruction = nullptr;
    _hasAlreadySucceeded = false;
    Stack.clear();
    _onSuccessCallbacks.clear();
    _onFailureCallbacks.clear();
    _onCustomCallbacks.clear();
    _raisedCustomYieldInstructionCache.clear();
}

void APromiseEnumerator::SetCurrent(Engine::Yield value)
{
    // The value before is kept so that the derived class can tell a repeated instruction from a
    // new one.
    _enumeratorPrevious = std::exchange(_enumeratorCurrent, std::move(value));
}

void APromiseEnumerator::RaiseSuccess()
{
    // Each round takes the list out before running it, so a callback may add others without
    // disturbing the loop; they run in the next round. The flag is set last, which keeps OnSuccess
    // from starting a nested raise meanwhile.
    while (!_onSuccessCallbacks.empty()) {
        for (const auto& callback : std::exchange(_onSuccessCallbacks, {}))
            callback();
    }
    _hasAlreadySucceeded = true;
}

void APromiseEnumerator::RaiseFailure(FailurePtr failure)
{
    // With no callback to tell, the exception leaves from here, before the failure is recorded. A
    // failure that carries no exception is recorded quietly instead.
    if (_onFailureCallbacks.empty() && failure->OriginalException)
        std::rethrow_exception(failure->OriginalException);
    while (!_onFailureCallbacks.empty()) {
        for (const auto& callback : std::exchange(_onFailureCallbacks, {}))
            callback(*failure);
    }
    _raisedFailureYieldInstruction = std::move(failure);
}

void APromiseEnumerator::RaiseCustomWithCache(const PromiseInstructionPtr& instruction)
{
    const PromiseCustomYieldInstruction& raised = *instruction;
    if (!RaisePromiseCustomYieldInstruction(raised))
        _raisedCustomYieldInstructionCache[typeid(raised)].push_back(instruction);
}

bool APromiseEnumerator::RaisePromiseCustomYieldInstruction(const PromiseCustomYieldInstruction& instruction)
{
    const auto found = _onCustomCallbacks.find(typeid(instruction));
    if (found == _onCustomCallbacks.end())
        return false;
    // Walks a copy, since a callback that registers another one for the same class could
    // reallocate the stored vector.
    for (const CustomCallback& callback : std::vector(found->second))
        callback(instruction);
    return true;
}

} // namespace Zavrinto::Core
