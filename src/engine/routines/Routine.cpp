/*
 * Drives a coroutine step by step behind IEnumerator. The promise's get_return_object wraps it in
 * a RoutineFrame, whose MoveNext resumes the body until yield_value has stored the next Yield, and
 * rethrows what unhandled_exception caught.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Exceptions.h"

namespace Engine {

/// Owns a coroutine's frame.
class RoutineFrame final : public IEnumerator {
public:
    explicit RoutineFrame(Routine::promise_type& promise)
        : _coroutine(std::coroutine_handle<Routine::promise_type>::from_promise(promise))
    {
        SetOwner(promise._owner);
    }
    ~RoutineFrame() override { _coroutine.destroy(); }
    RoutineFrame(const RoutineFrame&) = delete;

    bool MoveNext() override
    {
        if (_stepping)
            throw InvalidOperationException("A routine can't be stepped from inside its own step.");
        if (_coroutine.done() || HasLostOwner())
            return false;

        // What the body throws is caught in the promise, so resume returns and the flag is cleared
        // even then.
        _stepping = true;
        _coroutine.resume();
        _stepping = false;
        // Taken out of the promise, so it is thrown once; the next call finds the coroutine done
        // and returns false.
        if (auto failure = std::exchange(_coroutine.promise()._failure, nullptr))
            std::rethrow_exception(failure);
        return !_coroutine.done();
    }

    const Yield& Current() const override { return _coroutine.promise()._current; }

private:
    std::coroutine_handle<Routine::promise_type> _coroutine;
    bool _stepping = false;
};

Routine Routine::OwnedBy(const Owner* owner) const
{
    _enumerator->SetOwner(owner->GetLifetime());
    return *this;
}

Routine Routine::promise_type::get_return_object()
{
    return std::make_shared<RoutineFrame>(*this);
}

std::suspend_always Routine::promise_type::yield_value(Yield value)
{
    _current = std::move(value);
    return {};
}

} // namespace Engine
