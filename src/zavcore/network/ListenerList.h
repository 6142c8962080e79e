#pragma once

#include "engine/core/Handle.h"

#include <algorithm>
#include <vector>

namespace Zavrinto::Core {

/// The listeners that implement one interface, in the order they were added; one may be in it twice.
/// A notification goes to those who were in the list when it began, and are still alive.
template <class Listener>
class ListenerList {
public:
    void Add(Engine::Handle<Listener> listener)
    {
        std::erase_if(_listeners, [](const auto& existing) { return !existing; });
        _listeners.push_back(std::move(listener));
    }

    /// Removes its first entry.
    void Remove(const Listener* listener)
    {
        const auto found = std::ranges::find(_listeners, listener, &Engine::Handle<Listener>::Get);
        if (found != _listeners.end())
            _listeners.erase(found);
    }

    template <class Event, class... Args>
    void Notify(Event event, const Args&... args) const
    {
        const auto snapshot = _listeners;
        for (Listener* listener : snapshot) {
            if (listener)
                (listener->*event)(args...);
        }
    }

private:
    std::vector<Engine::Handle<Listener>> _listeners;
};

} // namespace Zavrinto::Core
