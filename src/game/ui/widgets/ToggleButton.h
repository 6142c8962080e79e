#pragma once

#include "game/ui/widgets/DefaultButton.h"

namespace Zavrinto::Game {

/// A button that a click switches on and off.
class ToggleButton : public DefaultButton {
public:
    /// Each is optional.
    Engine::Handle<Engine::SceneObject> toggleOnObject;
    Engine::Handle<Engine::SceneObject> toggleOffObject;
    bool canBeToggledOff = true;

    /// Only for a change that a click made.
    Engine::Signal<bool> OnToggle;

    bool IsToggled() const { return _isToggled; }
    void SetIsToggled(bool toggled);

    void OnPointerClick(Engine::PointerEventData& event) override;

private:
    bool _isToggled = false;
};

} // namespace Zavrinto::Game
