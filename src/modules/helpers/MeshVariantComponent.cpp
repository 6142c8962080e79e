/*
 * Animation states choose a mesh by key: entering or leaving one calls Activate, which finds the
 * component on the animator's object and has it set the renderer's shared mesh.
 */
#include "modules/helpers/MeshVariantComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"

namespace Zavrinto::Modules {

using namespace Engine;

void MeshVariantComponent::ActivateMesh(const MeshVariantKey& key)
{
    for (const MeshVariant& variant : meshVariants) {
        if (variant.Key == &key)
            targetRenderer->SetSharedMesh(variant.Mesh);
    }
}

void MeshVariantStateBehaviour::Activate(const Animator& animator, const MeshVariantKey* key)
{
    // A null key leaves the mesh alone, and then no component is needed.
    if (key)
        Require(animator.Object().GetComponent<MeshVariantComponent>(), "MeshVariantComponent").ActivateMesh(*key);
}

} // namespace Zavrinto::Modules
