/*
 * Empties a scene object of its direct children.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Modules::TransformExtensions {

/// Destroys them, the last first.
inline void RemoveAllChildren(Engine::SceneObject& parent, bool destroyImmediately = false)
{
    // The vector is a copy, so the walk stays valid even if destroying a child changes the
    // parent's own list.
    const std::vector<Engine::SceneObject*> children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (destroyImmediately)
            (*child)->DestroyImmediate();
        else
            (*child)->Destroy();
    }
}

} // namespace Zavrinto::Modules::TransformExtensions
