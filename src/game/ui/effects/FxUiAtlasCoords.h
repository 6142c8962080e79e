#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/MeshEffect.h"

namespace Zavrinto::Game {

/// Tells an image's shader where in its texture the sprite lies: start and size along x in the second texture
/// coordinate, and along y in the third.
class FxUiAtlasCoords final : public Engine::MeshEffect {
public:
    Engine::Handle<Engine::Image> target;

    void ModifyMesh(Engine::VertexHelper& mesh) override;

private:
    void Update() override;

    Engine::Vector2 _xValues{0, 1};
    Engine::Vector2 _yValues{0, 1};
    Engine::SpritePtr _lastSprite;
};

} // namespace Zavrinto::Game
