/*
 * Gives the mesh renderers below its object marked copies of their materials, and puts the
 * originals back on request or after a delay.
 */
#include "game/world/effects/SetStencilMaskComponent.h"

#include "engine/core/Exceptions.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

using namespace Engine;

void SetStencilMaskComponent::EnableStencilMask(float materialSwitchTime)
{
    // Or the marked copies would be taken for the originals.
    DisableStencilMask();
    // Inactive children are included, so parts switched on later are marked too.
    for (MeshRenderer* renderer : Object().GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        const MaterialPtr original = renderer->SharedMaterial();
        if (!original)
            continue;
        // The original is recorded before the swap. The mark goes on a clone, since other objects
        // may share the material.
        _originalMaterials.emplace_back(renderer, original);
        renderer->SetSharedMaterial(original->Clone());
        renderer->SharedMaterial()->SetInt("_StencilMask", StencilMask);
    }
    // With 0 or less the mask stays until it is disabled by a call.
    if (materialSwitchTime > 0)
        _changeMaterialsBackCoroutine =
            Require(_coroutineService, "The routine service").StartCoroutine(ChangeMaterialsBack(materialSwitchTime));
}

void SetStencilMaskComponent::DisableStencilMask()
{
    // Otherwise the timer of an earlier mask could end a newer one too soon.
    _changeMaterialsBackCoroutine.Stop();
    // Emptying the list makes a second call harmless; renderers destroyed meanwhile are skipped.
    for (const auto& [renderer, material] : std::exchange(_originalMaterials, {})) {
        if (renderer)
            renderer->SetSharedMaterial(material);
    }
}

Routine SetStencilMaskComponent::ChangeMaterialsBack(float delay)
{
    co_yield WaitForSeconds{delay};
    DisableStencilMask();
}

} // namespace Zavrinto::Game
