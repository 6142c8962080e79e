/*
 * Advances a routine and the routines nested in it as one promise. Each MoveNext repeats RunStep
 * until a step asks to wait or the promise ends. Advance fetches the next value, HandleYield turns
 * it into a wrapped wait, a nested routine or a frame wait, and the following step acts on that.
 * Parents wait in Stack, and _hasNext going false is the signal to resume the last of them. The
 * guard made of _waitAFrame and _lastSyncedFrame spreads the steps over frames.
 */
#include "zavcore/routines/PromiseEnumerator.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace Zavrinto::Core {

using namespace Engine;

namespace {

constexpr const char* CannotYieldHandle = "Cannot yield on a Engine Coroutine inside a PromiseEnumerator\n"
                                          "Yield the result of StartCoroutineWithPromise, a plain routine, a polled "
                                          "wait or a PromiseCustomYieldInstruction,\n"
                                          "or start a detached routine and wait on a flag.";

PromiseInstructionPtr InstructionIn(const Yield& value)
{
    const auto* custom = std::get_if<YieldValue>(&value);
    // The cast needs the exact stored type, so a pointer to a derived instruction must be
    // converted first, as ToPromise does.
    const auto* instruction = custom ? std::any_cast<PromiseInstructionPtr>(&custom->Value) : nullptr;
    return instruction ? *instruction : nullptr;
}

} // namespace

PromiseEnumerator::PromiseEnumerator(Routine coroutineIEnumerator, Component& host)
    : APromiseEnumerator(std::move(coroutineIEnumerator), host)
{}

bool PromiseEnumerator::MoveNext()
{
    Step step = Step::Again;
    while (step == Step::Again)
        step = RunStep();
    return step == Step::Wait;
}

// The order matters: the guard comes before any work, a parent is restored before its owner is
// examined, and a pending instruction is settled before the routine moves past it.
PromiseEnumerator::Step PromiseEnumerator::RunStep()
{
    if (IsMarkedAsFinished())
        return Step::Finished;
    const int frame = Time::FrameCount();
    if (!PassFrameGuard(frame))
        return Step::Wait;
    if (!_hasNext) {
        if (Stack.empty())
            return InternalRaiseSuccess();
        ResumeParent(frame);
    }
    // As with any routine, the death of its owner drops it without a word.
    if (CoroutineIEnumerator->HasLostOwner())
        return Stack.empty() ? Step::Finished : EndRoutine();
    if (const auto step = HandlePendingInstruction())
        return *step;

    const auto* inner = dynamic_cast<const PromiseEnumerator*>(CoroutineIEnumerator.Get());
    return inner && inner != this ? WaitForInnerPromise(*inner) : Advance();
}

bool PromiseEnumerator::PassFrameGuard(int frame)
{
    if (!_waitAFrame)
        return true;
    // After a pass in frame 100, further steps in frame 100 wait, and the first one in frame 101
    // gets through.
    if (frame - _lastSyncedFrame < 1)
        return false;
    _lastSyncedFrame = frame;
    _hasWaitedFrameInDepth = true;
    return true;
}

void PromiseEnumerator::ResumeParent(int frame)
{
    CoroutineIEnumerator = std::move(Stack.back());
    Stack.pop_back();
    _hasNext = true;
    // A child may have ended with the guard off, leaving an old frame number here. Syncing now
    // makes the parent's next frame wait count from this frame.
    _lastSyncedFrame = frame;
}

std::optional<PromiseEnumerator::Step> PromiseEnumerator::HandlePendingInstruction()
{
    const PromiseInstructionPtr instruction = InstructionIn(Current());
    // An instruction equal to the previous one has been reported already, so yielding the same
    // object twice in a row runs its callbacks once.
    if (!instruction || instruction == InstructionIn(EnumeratorPrevious()))
        return std::nullopt;
    if (!instruction->IsDone())
        return Step::Wait;
    RaiseCustomWithCache(instruction);
    return std::nullopt;
}

// Only watches: the inner promise has to be started on its own, for nothing here advances it.
PromiseEnumerator::Step PromiseEnumerator::WaitForInnerPromise(const PromiseEnumerator& inner)
{
    if (!inner.IsMarkedAsFinished())
        return Step::Wait;
    // A parent routine goes on after a failed promise; with no parent, the failure is this promise's own.
    if (Stack.empty() && inner.RecordedFailure())
        return InternalRaiseFailure(inner.RecordedFailure());
    _hasNext = false;
    return Step::Again;
}

PromiseEnumerator::Step PromiseEnumerator::Advance()
{
    try {
        _hasNext = CoroutineIEnumerator->MoveNext();
        if (_hasNext)
            SetCurrent(CoroutineIEnumerator->Current());
    } catch (const std::exception& exception) {
        return InternalRaiseFailure(
            std::make_shared<PromiseFailureYieldInstruction>(exception.what(), std::current_exception()));
    } catch (...) {
        // Whatever else a routine throws fails the promise all the same.
        return InternalRaiseFailure(
            std::make_shared<PromiseFailureYieldInstruction>(UnknownExceptionText, std::current_exception()));
    }
    // Stays outside the try, so an exception from handling the value or from a success callback
    // goes to the scheduler and is not taken for a failure of the routine.
    return _hasNext ? HandleYield() : EndRoutine();
}

PromiseEnumerator::Step PromiseEnumerator::EndRoutine()
{
    _hasNext = false;
    // An ended routine still reports its last value, which must not be waited for again.
    SetCurrent(NextFrame{});
    if (Stack.empty())
        return InternalRaiseSuccess();
    // With the base rule, a child that starts and ends in frame 100 arms the guard, and its parent
    // resumes in frame 101. A child that sat in a timed wait until frame 110 arms it too, but the
    // last sync was in frame 100, so the parent resumes in 110 at once.
    _waitAFrame = ShouldParentWaitAFrame();
    return Step::Again;
}

PromiseEnumerator::Step PromiseEnumerator::HandleYield()
{
    if (std::holds_alternative<RoutineHandle>(Current()))
        throw NotSupportedException(CannotYieldHandle);

    if (PromiseInstructionPtr wrapper = WrapEngineWait(Current())) {
        SetCurrent(ToPromise(std::move(wrapper)));
        // With the guard off, the wait is tested in this same frame, so a condition that already
        // holds costs no frame.
        _waitAFrame = false;
        return Step::Again;
    }
    if (const PromiseInstructionPtr instruction = InstructionIn(Current())) {
        const auto failure = std::dynamic_pointer_cast<PromiseFailureYieldInstruction>(instruction);
        // A failure ends the whole promise, waiting parents included. For other instructions the
        // guard stays as it was: if it is armed and was passed in frame 100, even a finished
        // instruction is reported in frame 101.
        return failure ? InternalRaiseFailure(failure) : Step::Again;
    }
    // An empty routine falls through and counts as a wait for the next frame.
    if (const auto* nested = std::get_if<Routine>(&Current()); nested && *nested) {
        Stack.push_back(std::exchange(CoroutineIEnumerator, *nested));
        // Cleared so that only frames waited from here on count when the child ends.
        _hasWaitedFrameInDepth = false;
        _waitAFrame = false;
        return Step::Again;
    }
    _waitAFrame = true;
    return Step::Wait;
}

PromiseInstructionPtr PromiseEnumerator::WrapEngineWait(const Yield& value)
{
    if (const auto* operation = std::get_if<std::shared_ptr<AsyncOperation>>(&value))
        return std::make_shared<PromiseAsyncOperationWrapper>(*operation);
    if (const auto* wait = std::get_if<WaitWhile>(&value))
        return std::make_shared<PromiseCustomYieldInstructionWrapper>(wait->Condition);
    // The wrapper asks whether to keep waiting, which is the opposite of what this condition says.
    if (const auto* wait = std::get_if<WaitUntil>(&value))
        return std::make_shared<PromiseCustomYieldInstructionWrapper>(std::not_fn(wait->Condition));

    const bool timed = std::holds_alternative<WaitForSeconds>(value) ||
                       std::holds_alternative<WaitForSecondsRealtime>(value) ||
                       std::holds_alternative<WaitForEndOfFrame>(value);
    return timed ? std::make_shared<PromiseYieldInstructionWrapper>(*Host, value) : nullptr;
}

bool PromiseEnumerator::ShouldParentWaitAFrame()
{
    return !_hasWaitedFrameInDepth;
}

PromiseEnumerator::Step PromiseEnumerator::InternalRaiseSuccess()
{
    RaiseSuccess();
    return Step::Finished;
}

PromiseEnumerator::Step PromiseEnumerator::InternalRaiseFailure(FailurePtr failure)
{
    RaiseFailure(std::move(failure));
    return Step::Finished;
}

DirectChainPromiseEnumerator::DirectChainPromiseEnumerator(Routine coroutineIEnumerator, Component& host,
                                                           int maxIterationsInSameFrame)
    : PromiseEnumerator(std::move(coroutineIEnumerator), host), _maxIterationsInSameFrame(maxIterationsInSameFrame)
{}

bool DirectChainPromiseEnumerator::ShouldParentWaitAFrame()
{
    // With a limit of 2, the first and second endings return false, and the third returns true and
    // restarts the count. A limit of 0 makes every ending wait.
    if (++_iterationsInSameFrame <= _maxIterationsInSameFrame)
        return false;
    _iterationsInSameFrame = 0;
    return true;
}

} // namespace Zavrinto::Core
