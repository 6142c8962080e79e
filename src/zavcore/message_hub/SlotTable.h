#pragma once

#include "engine/core/Owner.h"

#include <memory>
#include <vector>

namespace Zavrinto::Core {

/// The callbacks of one subscriber, in the order they were added.
template <class Callback>
struct CallbackList {
    Engine::Lifetime Subscriber;
    std::vector<std::unique_ptr<Callback>> Callbacks;
};

/// A callback list per subscriber, in numbered slots that give the order of delivery.
/// A new subscriber takes the slot that was vacated last.
template <class Callback>
class SlotTable {
public:
    using List = CallbackList<Callback>;

    /// A vacant slot is null.
    const std::vector<std::unique_ptr<List>>& Slots() const { return _slots; }
    bool IsEmpty() const { return _slots.size() == _vacant.size(); }

    List* Find(const Engine::Lifetime& subscriber) const
    {
        for (const auto& list : _slots) {
            if (list && list->Subscriber == subscriber)
                return list.get();
        }
        return nullptr;
    }

    List& Add(const Engine::Lifetime& subscriber)
    {
        auto list = std::make_unique<List>();
        list->Subscriber = subscriber;
        if (_vacant.empty())
            return *_slots.emplace_back(std::move(list));
        auto& slot = _slots[_vacant.back()];
        _vacant.pop_back();
        slot = std::move(list);
        return *slot;
    }

    /// Null when the subscriber has no list.
    std::unique_ptr<List> Take(const Engine::Lifetime& subscriber)
    {
        for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
            if (_slots[slot] && _slots[slot]->Subscriber == subscriber) {
                _vacant.push_back(slot);
                return std::move(_slots[slot]);
            }
        }
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<List>> _slots;
    std::vector<std::size_t> _vacant;
};

} // namespace Zavrinto::Core
