#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class ToggleGroup;

/// A control that a click switches on and off. It starts off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Optional: children that are shown only while it is on, and only while it is off.
    Handle<SceneObject> onObject;
    Handle<SceneObject> offObject;

    /// After every real change, whether by the player or by SetIsOn.
    Signal<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    /// In a group, the toggle that goes off reports before this one.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return _group; }
    /// Joining while on switches the group's other toggles off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnEnable() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void Change(bool on, bool notify);
    void RefreshLook();

    Handle<ToggleGroup> _group;
    bool _isOn = false;
};

} // namespace Engine
