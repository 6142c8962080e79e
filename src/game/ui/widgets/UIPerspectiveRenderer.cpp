/*
 * Packs the perspective values and the reference positions into a property block and hands it to
 * the renderers, again in each LateUpdate so that it follows moving references.
 */
#include "game/ui/widgets/UIPerspectiveRenderer.h"

#include "engine/render/Renderer.h"

namespace Zavrinto::Game {

using namespace Engine;

void UIPerspectiveRenderer::SetValues(UIPerspectiveValues values)
{
    _perspectiveValues = values;
    UpdateValues();
}

void UIPerspectiveRenderer::UpdateValues()
{
    if (!_perspectiveValues || !centerReference)
        return;

    MaterialPropertyBlock block;
    // The length of the first matrix column is the world scale along x.
    const float scale = glm::length(Vector3(centerReference->LocalToWorld()[0]));
    block.SetVector("_ZReference", {centerReference->Position(), scale});
    block.SetFloat("_UIPerspectiveInterp", 1);
    block.SetFloat("_UIPerspectiveOffCenter", _perspectiveValues->OffCenterAmount);
    block.SetFloat("_UIPerspectiveStretch", _perspectiveValues->PerspectiveAmount);
    if (planePosition)
        block.SetVector("_UIPlanePosition", {planePosition->Position(), zScale});
    for (const auto& renderer : renderers) {
        // Replaces the renderer's whole block, including anything set there before.
        if (renderer)
            renderer->propertyBlock = block;
    }
}

} // namespace Zavrinto::Game
