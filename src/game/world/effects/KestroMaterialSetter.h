#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"

namespace Zavrinto::Game {

/// Gives the renderer on its object textures of its own, while the material stays shared.
class KestroMaterialSetter final : public Engine::Component {
public:
    const Engine::TexturePtr& MainMap() const { return _mainMap; }
    void SetMainMap(Engine::TexturePtr texture);
    const Engine::TexturePtr& AmbientOcclusionMap() const { return _ambientOcclusionMap; }
    void SetAmbientOcclusionMap(Engine::TexturePtr texture);

private:
    void Awake() override { Apply(); }
    void Apply();

    Engine::TexturePtr _mainMap;
    Engine::TexturePtr _ambientOcclusionMap;
};

} // namespace Zavrinto::Game
