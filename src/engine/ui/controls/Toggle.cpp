#include "engine/ui/controls/Toggle.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace Engine {

void Toggle::SetGroup(ToggleGroup* group)
{
    if (_group)
        _group->Remove(*this);
    _group = group;
    if (!group)
        return;
    group->Add(*this);
    if (_isOn)
        group->SwitchOffAllBut(this, true);
}

void Toggle::OnPointerClick(PointerEventData& /*event*/)
{
    if (IsInteractable())
        SetIsOn(!_isOn);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    RefreshLook();
}

void Toggle::Set(bool on, bool notify)
{
    const bool mustStayOn = _group && !_group->allowSwitchOff;
    if (on || !mustStayOn)
        Change(on, notify);
}

void Toggle::Change(bool on, bool notify)
{
    if (_isOn == on)
        return;
    _isOn = on;
    RefreshLook();
    if (on && _group)
        _group->SwitchOffAllBut(this, notify);
    // A listener of the toggle that went off may have changed this one again, which has then been reported.
    if (notify && _isOn == on)
        OnValueChanged.Emit(on);
}

void Toggle::RefreshLook()
{
    if (onObject)
        onObject->SetActive(_isOn);
    if (offObject)
        offObject->SetActive(!_isOn);
}

} // namespace Engine
