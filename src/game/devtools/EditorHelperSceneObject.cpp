/*
 * Destroys the scene object that carries it, once Start runs.
 */
#include "game/devtools/EditorHelperSceneObject.h"

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

void EditorHelperSceneObject::Start()
{
    Object().Destroy();
}

} // namespace Zavrinto::Game
