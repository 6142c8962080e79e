#pragma once

#include "engine/core/Owner.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

namespace Engine {

/// What tells one callback of an owner from another: its member function, or a serial number for a lambda.
using CallbackKey = std::array<std::uint64_t, 2>;

CallbackKey NextCallbackKey();

/// A call that names its owner and does nothing once that has died: `{this, &Shop::OnBought}` or
/// `{this, [this](int count) { ... }}`. The function may leave out all of the arguments.
/// Two callbacks are equal when they are the same method of the same owner, or copies of each other.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Owner> T, class F>
    Callback(T* owner, F function) : _owner(owner->GetLifetime())
    {
        if constexpr (std::is_member_function_pointer_v<F>) {
            static_assert(sizeof(F) == sizeof(CallbackKey));
            std::memcpy(_key.data(), &function, sizeof(F));
            _function = [owner, function]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<F, T*, Args...>)
                    (owner->*function)(std::forward<Args>(args)...);
                else
                    (owner->*function)();
            };
        } else {
            _key = NextCallbackKey();
            if constexpr (std::is_invocable_v<F&, Args...>)
                _function = std::move(function);
            else
                _function = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    /// The function must not destroy this Callback while it runs: call a copy where it might.
    void operator()(Args... args) const
    {
        if (_owner.IsAlive())
            _function(std::forward<Args>(args)...);
    }

    /// Whether a call would run anything.
    explicit operator bool() const { return _owner.IsAlive(); }
    const Lifetime& OwnerLifetime() const { return _owner; }
    bool IsOwnedBy(const Owner* owner) const { return _owner == owner->GetLifetime(); }

    bool operator==(const Callback& other) const { return _owner == other._owner && _key == other._key; }

private:
    Lifetime _owner;
    CallbackKey _key{};
    std::function<void(Args...)> _function;
};

} // namespace Engine
