#pragma once

#include "engine/core/Owner.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

namespace Engine {

[[noreturn]] void ThrowMissingReference();

/// A weak pointer to an Owner, or to an interface of one. It reads as null once that is destroyed,
/// and going through it then throws instead of touching freed memory.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* target) : _target(target)
    {
        if (!target)
            return;
        if constexpr (std::is_base_of_v<Owner, U>)
            _lifetime = target->GetLifetime();
        else
            _lifetime = dynamic_cast<const Owner&>(*target).GetLifetime();
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get())
    {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!_lifetime.IsAlive())
            ThrowMissingReference();
        return *_target;
    }

    /// Stays the same after the target has died, so it can key a table.
    const void* Identity() const { return _lifetime.Identity(); }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

template <class T>
Handle(T*) -> Handle<T>;

} // namespace Engine
