#pragma once

#include "engine/scene/Component.h"

namespace Zavrinto::Game {

/// Marks a scene object that only helps while a scene is put together, such as a reference picture or a marker:
/// it is removed as soon as the game runs it.
class EditorHelperSceneObject final : public Engine::Component {
private:
    void Start() override;
};

} // namespace Zavrinto::Game
