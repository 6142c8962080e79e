#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

class Toggle;

/// Lets at most one of its toggles be on, whether they are active or not. They join with Toggle::SetGroup.
class ToggleGroup final : public Component {
public:
    /// When false, the toggle that is on goes off only for another one, or by SetAllTogglesOff.
    bool allowSwitchOff = false;

    /// The one that is on, or null.
    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    void SetAllTogglesOff(bool notify = true) { SwitchOffAllBut(nullptr, notify); }

private:
    friend class Toggle;

    void Add(Toggle& toggle);
    void Remove(const Toggle& toggle);
    void SwitchOffAllBut(const Toggle* keep, bool notify);

    std::vector<Handle<Toggle>> _toggles;
};

} // namespace Engine
