#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Zavrinto::Game {

class MicroVegetationRenderer;
class MicroVegetationSplatMap;

/// Switches the scene's vegetation on and off with itself. The first time, it gives the renderer a copy of its splat
/// map, so that painting during the game leaves the asset as it was.
class MicroVegetationView final : public Engine::Component {
public:
    Engine::Handle<MicroVegetationRenderer> renderer;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _initialized = false;
    std::shared_ptr<MicroVegetationSplatMap> _originalSplatMap;
};

} // namespace Zavrinto::Game
