#pragma once

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Modules {

/// The box, in its object's space, that a preview frames in place of the object's meshes.
class ObjectPreviewBounds final : public Engine::Component {
public:
    Engine::Vector3 offset{0, 0, 0};
    Engine::Vector3 size{0, 0, 0};

    Engine::Bounds GetWorldSpaceBounds() const
    {
        return Engine::Bounds{offset, size}.Transformed(Object().LocalToWorld());
    }
};

} // namespace Zavrinto::Modules
