#pragma once

#include "zavcore/routines/APromiseEnumerator.h"

#include <optional>

namespace Zavrinto::Core {

/// Steps a routine and everything nested in it. When a nested routine ends without having waited for a frame, its
/// parent goes on a frame later, so that a loop over such routines cannot stall the game.
class PromiseEnumerator : public APromiseEnumerator {
public:
    PromiseEnumerator(Engine::Routine coroutineIEnumerator, Engine::Component& host);

    bool MoveNext() override;

protected:
    /// Asked each time a nested routine has ended.
    virtual bool ShouldParentWaitAFrame();

private:
    enum class Step { Again, Wait, Finished };

    Step RunStep();
    bool PassFrameGuard(int frame);
    void ResumeParent(int frame);
    std::optional<Step> HandlePendingInstruction();
    Step WaitForInnerPromise(const PromiseEnumerator& inner);
    Step Advance();
    Step EndRoutine();
    Step HandleYield();
    PromiseInstructionPtr WrapEngineWait(const Engine::Yield& value);
    Step InternalRaiseSuccess();
    Step InternalRaiseFailure(FailurePtr failure);

    bool _hasNext = true;
    /// While this guard is armed, at most one step a frame gets through.
    bool _waitAFrame = true;
    int _lastSyncedFrame = 0;
    bool _hasWaitedFrameInDepth = false;
};

/// Lets parents go on in the same frame, and waits for a frame only after `maxIterationsInSameFrame` of them.
class DirectChainPromiseEnumerator final : public PromiseEnumerator {
public:
    DirectChainPromiseEnumerator(Engine::Routine coroutineIEnumerator, Engine::Component& host,
                                 int maxIterationsInSameFrame);

private:
    bool ShouldParentWaitAFrame() override;

    int _iterationsInSameFrame = 0;
    const int _maxIterationsInSameFrame;
};

} // namespace Zavrinto::Core
