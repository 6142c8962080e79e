#pragma once

#include "engine/container/Inject.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "zavcore/routines/ICoroutineService.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Material;
} // namespace Engine

namespace Zavrinto::Game {

/// Gives some images a material, and raises one of its values from 0 each time it is enabled: a reveal.
class UiMaterialHandler final : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::Image>> images;
    /// Optional.
    std::shared_ptr<Engine::Material> material;
    std::string parameterName = "_Solve";
    float maxParameterValue = 2;
    float playTime = 1;
    /// The seconds before it begins.
    float offsetPlayTime = 0.5f;

protected:
    void Awake() override { ApplyMaterial(); }
    void OnEnable() override;
    void OnDisable() override { _routine.Stop(); }

private:
    void ApplyMaterial() const;
    Engine::Routine Animate();
    void SetParameter(float value) const;

    Engine::Inject<Core::ICoroutineService> _coroutineService;
    Engine::RoutineHandle _routine;
};

} // namespace Zavrinto::Game
