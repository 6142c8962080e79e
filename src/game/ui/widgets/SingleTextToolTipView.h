#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Zavrinto::Game {

/// A hint that keeps its own height and follows a target sideways.
class SingleTextToolTipView final : public Engine::Component {
public:
    void Show(Engine::SceneObject& target);
    void Hide();

protected:
    void Update() override { FollowTarget(); }

private:
    void FollowTarget();

    Engine::Handle<Engine::SceneObject> _currentTargetForPosition;
};

} // namespace Zavrinto::Game
