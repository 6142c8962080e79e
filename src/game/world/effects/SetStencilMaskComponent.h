#pragma once

#include "engine/container/Inject.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Engine {
class MeshRenderer;
}

namespace Zavrinto::Game {

/// Marks the meshes below its object in the stencil buffer, so that an effect can keep off them.
class SetStencilMaskComponent final : public Engine::Component {
public:
    static constexpr int StencilMask = 4;

    void Init(Core::ICoroutineService& coroutineService) { _coroutineService = &coroutineService; }
    /// For that many seconds; at 0 or less, until DisableStencilMask.
    void EnableStencilMask(float materialSwitchTime);
    void DisableStencilMask();

private:
    Engine::Routine ChangeMaterialsBack(float delay);

    Core::ICoroutineService* _coroutineService = nullptr;
    std::vector<std::pair<Engine::Handle<Engine::MeshRenderer>, Engine::MaterialPtr>> _originalMaterials;
    Engine::RoutineHandle _changeMaterialsBackCoroutine;
};

} // namespace Zavrinto::Game
