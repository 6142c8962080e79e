/*
 * Keeps the list of member toggles and switches off those that must yield to another.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include "engine/ui/controls/Toggle.h"

namespace Engine {

Toggle* ToggleGroup::ActiveToggle() const
{
    for (Toggle* toggle : _toggles) {
        if (toggle && toggle->IsOn())
            return toggle;
    }
    return nullptr;
}

void ToggleGroup::Add(Toggle& toggle)
{
    Remove(toggle);
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::Remove(const Toggle& toggle)
{
    // Also sweeps out handles whose toggle is gone.
    std::erase_if(_toggles, [&](const Toggle* member) { return !member || member == &toggle; });
}

void ToggleGroup::SwitchOffAllBut(const Toggle* keep, bool notify)
{
    // A copy, because listeners run by Change may make toggles join or leave during the loop.
    const auto members = _toggles;
    for (Toggle* toggle : members) {
        // A listener has chosen yet another toggle, and that one stays.
        if (keep && !keep->IsOn())
            return;
        // Change rather than Set, which refuses to switch a toggle off while allowSwitchOff is
        // false.
        if (toggle && toggle != keep)
            toggle->Change(false, notify);
    }
}

} // namespace Engine
