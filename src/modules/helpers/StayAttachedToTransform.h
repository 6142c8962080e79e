#pragma once

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Modules {

/// Keeps its object at another's place and rotation without being its child.
class StayAttachedToTransform final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> target;

private:
    void LateUpdate() override
    {
        if (!target)
            return;
        Object().SetPosition(target->Position());
        Object().SetRotation(target->Rotation());
    }
};

} // namespace Zavrinto::Modules
