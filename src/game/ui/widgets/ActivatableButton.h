#pragma once

#include "game/ui/widgets/DefaultButton.h"

namespace Zavrinto::Game {

/// A button with an active and an inactive face. Its flag only picks the face: it takes clicks with either.
class ActivatableButton : public DefaultButton {
public:
    Engine::Handle<Engine::SceneObject> inactiveObject;
    Engine::Handle<Engine::SceneObject> activeObject;

    /// These two hide the base's; the two-argument form still reaches the real switch.
    bool Interactable() const;
    void SetInteractable(bool interactable);
    using DefaultButton::SetInteractable;

private:
    bool _showsActiveFace = false;
};

} // namespace Zavrinto::Game
