#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {

/// An event that calls its listeners in the order they were added. A listener goes with its owner.
/// Listeners may do anything, even destroy the signal: one added meanwhile waits for the next Emit, and one removed
/// meanwhile is not called. An exception ends the delivery and leaves Emit.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    /// Adds nothing when an equal listener is there. The result is what Remove needs for a lambda.
    Listener Add(Listener listener)
    {
        RemoveIf([](const Listener& existing) { return !existing; });
        if (listener && std::ranges::none_of(_slots, [&](const auto& slot) { return slot->Call == listener; }))
            _slots.push_back(std::make_shared<Slot>(listener));
        return listener;
    }

    template <class T, class F>
    Listener Add(T* owner, F function)
    {
        return Add(Listener(owner, std::move(function)));
    }

    void Remove(const Listener& listener)
    {
        RemoveIf([&](const Listener& existing) { return existing == listener; });
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(T* owner, Method method)
    {
        Remove(Listener(owner, method));
    }

    void RemoveAll(const Owner* owner)
    {
        RemoveIf([&](const Listener& existing) { return existing.IsOwnedBy(owner); });
    }

    void Clear()
    {
        RemoveIf([](const Listener&) { return true; });
    }

    bool HasListeners() const
    {
        return std::ranges::any_of(_slots, [](const auto& slot) { return bool(slot->Call); });
    }

    void Emit(Args... args) const
    {
        const auto snapshot = _slots;
        for (const auto& slot : snapshot) {
            if (!slot->Removed)
                slot->Call(args...);
        }
    }

private:
    struct Slot {
        explicit Slot(Listener call) : Call(std::move(call)) {}
        Listener Call;
        bool Removed = false;
    };

    template <class Predicate>
    void RemoveIf(Predicate matches)
    {
        std::erase_if(_slots, [&](const auto& slot) { return slot->Removed = matches(slot->Call); });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
};

} // namespace Engine
