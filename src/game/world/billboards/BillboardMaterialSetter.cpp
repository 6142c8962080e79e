/*
 * Keeps a plane's cell and writes it to the mesh renderer's property block whenever it is set or
 * the component is enabled, if there is a renderer.
 */
#include "game/world/billboards/BillboardMaterialSetter.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

void BillboardMaterialSetter::SetCoords(Engine::Vector4 coords)
{
    _coords = coords;
    RefreshPropertyBlock();
}

void BillboardMaterialSetter::RefreshPropertyBlock()
{
    if (auto* meshRenderer = Object().GetComponent<Engine::MeshRenderer>())
        meshRenderer->propertyBlock.SetVector("_Coords", _coords);
}

} // namespace Zavrinto::Game
