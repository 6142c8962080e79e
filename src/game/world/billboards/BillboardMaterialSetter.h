#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Zavrinto::Game {

/// Tells a plane which cell of the page to show, so that all planes of a page share one material.
class BillboardMaterialSetter final : public Engine::Component {
public:
    Engine::Vector4 Coords() const { return _coords; }
    void SetCoords(Engine::Vector4 coords);

private:
    void OnEnable() override { RefreshPropertyBlock(); }
    void RefreshPropertyBlock();

    Engine::Vector4 _coords{0, 0, 1, 1};
};

} // namespace Zavrinto::Game
