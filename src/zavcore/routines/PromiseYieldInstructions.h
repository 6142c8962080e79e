#pragma once

#include "engine/routines/Routine.h"

#include <string>

namespace Engine {
class Component;
}

namespace Zavrinto::Core {

class IPromiseCustomYieldInstruction {
public:
    virtual ~IPromiseCustomYieldInstruction() = default;
    virtual bool IsDone() const = 0;
};

/// What a routine yields to its promise. The promise waits until it is done, and then tells the callbacks of its class.
class PromiseCustomYieldInstruction : public IPromiseCustomYieldInstruction {};

using PromiseInstructionPtr = std::shared_ptr<PromiseCustomYieldInstruction>;

/// `co_yield ToPromise(instruction);`
Engine::Yield ToPromise(PromiseInstructionPtr instruction);

/// `co_yield ToPromise<PromiseProgressYieldInstruction>(0.5f);`
template <std::derived_from<PromiseCustomYieldInstruction> T, class... Args>
Engine::Yield ToPromise(Args&&... args)
{
    return ToPromise(PromiseInstructionPtr(std::make_shared<T>(std::forward<Args>(args)...)));
}

/// Ends the promise as failed.
class PromiseFailureYieldInstruction final : public PromiseCustomYieldInstruction {
public:
    explicit PromiseFailureYieldInstruction(std::string error, std::exception_ptr originalException = nullptr)
        : Error(std::move(error)), OriginalException(std::move(originalException))
    {}

    bool IsDone() const override { return true; }

    const std::string Error;
    const std::exception_ptr OriginalException;
};

class PromiseProgressYieldInstruction final : public PromiseCustomYieldInstruction {
public:
    explicit PromiseProgressYieldInstruction(float progress) : Progress(progress) {}

    bool IsDone() const override { return true; }

    const float Progress;
};

/// Stands for a yielded asynchronous operation.
class PromiseAsyncOperationWrapper final : public PromiseCustomYieldInstruction {
public:
    explicit PromiseAsyncOperationWrapper(std::shared_ptr<Engine::AsyncOperation> operation)
        : _operation(std::move(operation))
    {}

    bool IsDone() const override;

private:
    std::shared_ptr<Engine::AsyncOperation> _operation;
};

/// Stands for a yielded wait that is polled.
class PromiseCustomYieldInstructionWrapper final : public PromiseCustomYieldInstruction {
public:
    explicit PromiseCustomYieldInstructionWrapper(std::function<bool()> keepWaiting)
        : _keepWaiting(std::move(keepWaiting))
    {}

    bool IsDone() const override { return !_keepWaiting(); }

private:
    std::function<bool()> _keepWaiting;
};

/// Stands for a wait that only the scheduler can time, by running it in a routine of its own on `host`.
class PromiseYieldInstructionWrapper final : public PromiseCustomYieldInstruction, public Engine::Owner {
public:
    PromiseYieldInstructionWrapper(Engine::Component& host, Engine::Yield instruction);

    bool IsDone() const override { return _isDone; }

private:
    Engine::Routine NativeYield(Engine::Yield instruction);

    bool _isDone = false;
};

} // namespace Zavrinto::Core
