#pragma once

#include "engine/core/Owner.h"

#include <memory>
#include <vector>

namespace Zavrinto::Core {

/// The callbacks of one subscriber, in the order they were added: held by value, or by pointer where a delivery must
/// find them where they were.
template <class Entry>
struct CallbackList {
    Engine::Lifetime Subscriber;
    std::vector<Entry> Callbacks;
};

/// A callback list per subscriber, in numbered slots that give the order of delivery.
/// A new subscriber takes the slot that was vacated last.
///
/// A delivery pins the slots it walks. While they are pinned, a change goes to a copy, so the walk goes on over the
/// slots of its start without copying them itself. The pinned slots are then handed to `retired`, whose keeper must
/// hold them until the walk has ended.
template <class Entry>
class SlotTable {
public:
    using List = CallbackList<Entry>;
    using Retired = std::vector<std::shared_ptr<void>>;

    struct Slots {
        /// A vacant slot is null.
        std::vector<std::shared_ptr<List>> Lists;
        int Walkers = 0;
    };

    SlotTable() : _slots(std::make_shared<Slots>()) {}

    const std::vector<std::shared_ptr<List>>& Lists() const { return _slots->Lists; }
    bool IsEmpty() const { return _occupied == 0; }

    Slots& Pin()
    {
        ++_slots->Walkers;
        return *_slots;
    }
    static void Unpin(Slots& slots) { --slots.Walkers; }

    List* Find(const Engine::Lifetime& subscriber) const
    {
        for (const auto& list : _slots->Lists) {
            if (list && list->Subscriber == subscriber)
                return list.get();
        }
        return nullptr;
    }

    List& Add(const Engine::Lifetime& subscriber, Retired& retired)
    {
        auto list = std::make_shared<List>();
        list->Subscriber = subscriber;
        auto& lists = Writable(retired).Lists;
        ++_occupied;
        if (_vacant.empty())
            return *lists.emplace_back(std::move(list));
        auto& slot = lists[_vacant.back()];
        _vacant.pop_back();
        slot = std::move(list);
        return *slot;
    }

    /// Null when the subscriber has no list.
    std::shared_ptr<List> Take(const Engine::Lifetime& subscriber, Retired& retired)
    {
        const auto& lists = _slots->Lists;
        for (std::size_t slot = 0; slot < lists.size(); ++slot) {
            if (lists[slot] && lists[slot]->Subscriber == subscriber) {
                _vacant.push_back(slot);
                --_occupied;
                return std::move(Writable(retired).Lists[slot]);
            }
        }
        return nullptr;
    }

private:
    Slots& Writable(Retired& retired)
    {
        if (_slots->Walkers > 0)
            retired.push_back(std::exchange(_slots, std::make_shared<Slots>(Slots{_slots->Lists})));
        return *_slots;
    }

    std::shared_ptr<Slots> _slots;
    std::vector<std::size_t> _vacant;
    std::size_t _occupied = 0;
};

} // namespace Zavrinto::Core
