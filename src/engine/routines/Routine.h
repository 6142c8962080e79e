#pragma once

#include "engine/core/Owner.h"

#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <variant>

namespace Engine {

class AsyncOperation;
class IEnumerator;
class RoutineFrame;
struct RunningRoutine;

/// A sequence of steps spread over frames: a C++20 coroutine that uses `co_yield`, or any other IEnumerator.
/// Nothing runs until it is started or yielded. Copies refer to the same routine.
///
/// A member coroutine of an Owner belongs to that object, and is never resumed after the object has died.
/// Pass arguments by value, and never make a routine from a capturing lambda.
class Routine {
public:
    class promise_type;

    Routine() = default;
    template <std::derived_from<IEnumerator> T>
    Routine(std::shared_ptr<T> enumerator) : _enumerator(std::move(enumerator))
    {}

    /// Gives an owner to a routine that is no member of one.
    Routine OwnedBy(const Owner* owner) const;

    IEnumerator* operator->() const { return _enumerator.get(); }
    IEnumerator* Get() const { return _enumerator.get(); }
    explicit operator bool() const { return bool(_enumerator); }
    bool operator==(const Routine&) const = default;

private:
    std::shared_ptr<IEnumerator> _enumerator;
};

/// Refers to a started routine. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RunningRoutine> running) : _running(std::move(running)) {}

    /// False for an empty handle, and once the routine has ended or was stopped.
    bool IsRunning() const;
    /// Safe at any time, also from inside the routine, which then runs on to its next yield.
    void Stop() const;

    bool operator==(const RoutineHandle&) const = default;

private:
    std::shared_ptr<RunningRoutine> _running;
};

struct NextFrame {};
struct WaitForEndOfFrame {};
/// Game time; at least until the next frame.
struct WaitForSeconds {
    float Seconds = 0;
};
struct WaitForSecondsRealtime {
    float Seconds = 0;
};
/// Goes on at once when the condition already holds, else asks once a frame.
struct WaitUntil {
    std::function<bool()> Condition;
};
struct WaitWhile {
    std::function<bool()> Condition;
};
/// Anything else, for whoever steps the routine by hand. The scheduler treats it as NextFrame.
struct YieldValue {
    std::any Value;
};

/// What a step asks to wait for. A nested Routine starts at once, and its parent goes on the moment it ends.
using Yield = std::variant<NextFrame, WaitForEndOfFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile,
                           Routine, RoutineHandle, std::shared_ptr<AsyncOperation>, YieldValue>;

/// What a Routine is made of.
class IEnumerator {
public:
    virtual ~IEnumerator() = default;

    /// Runs one step; false when the routine has ended instead. What the step throws comes out here.
    virtual bool MoveNext() = 0;
    /// What the last step yielded, also after the end.
    virtual const Yield& Current() const = 0;

    bool HasLostOwner() const { return _owner.HasEnded(); }
    void SetOwner(Lifetime owner) { _owner = std::move(owner); }

private:
    Lifetime _owner;
};

class Routine::promise_type {
public:
    promise_type() = default;

    template <class Self, class... Rest>
        requires std::is_base_of_v<Owner, std::remove_cvref_t<Self>>
    promise_type(Self& self, Rest&...) : _owner(self.GetLifetime())
    {}

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Yield value);
    void return_void() {}
    void unhandled_exception() { _failure = std::current_exception(); }
    void await_transform() = delete;

private:
    friend class RoutineFrame;

    Lifetime _owner;
    Yield _current;
    std::exception_ptr _failure;
};

} // namespace Engine
