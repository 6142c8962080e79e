#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Zavrinto::Game {

/// One of two looks. It takes no input.
class ToggleView final : public Engine::Component {
public:
    /// Both are optional.
    Engine::Handle<Engine::SceneObject> toggleOnObject;
    Engine::Handle<Engine::SceneObject> toggleOffObject;

    bool IsToggled() const { return _isToggled; }
    void SetIsToggled(bool toggled);

private:
    bool _isToggled = false;
};

} // namespace Zavrinto::Game
