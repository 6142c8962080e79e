#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "zavcore/routines/PromiseYieldInstructions.h"

#include <typeindex>
#include <unordered_map>

namespace Zavrinto::Core {

/// A routine that steps another one and reports how that ends. The scheduler and the caller share it.
/// A callback added after the promise has settled runs at once; one added from a callback of its kind runs after those.
class APromiseEnumerator : public Engine::IEnumerator {
public:
    using FailureCallback = Engine::Callback<const PromiseFailureYieldInstruction&>;

    APromiseEnumerator& OnSuccess(Engine::Callback<> callback);
    /// Without one, what the routine throws goes to the scheduler and the promise never settles.
    APromiseEnumerator& OnFailure(FailureCallback callback);
    APromiseEnumerator& OnProgress(Engine::Callback<const PromiseProgressYieldInstruction&> callback);

    /// For instructions of exactly this class. The first such callback also gets those that were yielded before it.
    template <std::derived_from<IPromiseCustomYieldInstruction> T>
    APromiseEnumerator& OnCustom(Engine::Callback<const T&> callback)
    {
        return AddCustomCallback(typeid(T), [callback](const IPromiseCustomYieldInstruction& instruction) {
            callback(dynamic_cast<const T&>(instruction));
        });
    }

    bool IsMarkedAsFinished() const { return _hasAlreadySucceeded || _raisedFailureYieldInstruction; }
    const Engine::Yield& Current() const override { return _enumeratorCurrent; }
    /// Always throws.
    [[noreturn]] void Reset();
    /// Forgets the outcome, the callbacks and the parent routines.
    void Dispose();

protected:
    using FailurePtr = std::shared_ptr<const PromiseFailureYieldInstruction>;

    APromiseEnumerator(Engine::Routine coroutineIEnumerator, Engine::Component& host);

    const Engine::Yield& EnumeratorPrevious() const { return _enumeratorPrevious; }
    void SetCurrent(Engine::Yield value);
    const FailurePtr& RecordedFailure() const { return _raisedFailureYieldInstruction; }
    virtual void RaiseSuccess();
    virtual void RaiseFailure(FailurePtr failure);
    void RaiseCustomWithCache(const PromiseInstructionPtr& instruction);

    /// The routine that is being advanced, and its parents with the innermost last.
    Engine::Routine CoroutineIEnumerator;
    std::vector<Engine::Routine> Stack;
    Engine::Handle<Engine::Component> Host;

private:
    using CustomCallback = std::function<void(const IPromiseCustomYieldInstruction&)>;

    APromiseEnumerator& AddCustomCallback(std::type_index type, CustomCallback callback);
    bool RaisePromiseCustomYieldInstruction(const PromiseCustomYieldInstruction& instruction);

    Engine::Yield _enumeratorCurrent;
    Engine::Yield _enumeratorPrevious;
    bool _hasAlreadySucceeded = false;
    FailurePtr _raisedFailureYieldInstruction;
    std::vector<Engine::Callback<>> _onSuccessCallbacks;
    std::vector<FailureCallback> _onFailureCallbacks;
    std::unordered_map<std::type_index, std::vector<CustomCallback>> _onCustomCallbacks;
    std::unordered_map<std::type_index, std::vector<PromiseInstructionPtr>> _raisedCustomYieldInstructionCache;
};

} // namespace Zavrinto::Core
