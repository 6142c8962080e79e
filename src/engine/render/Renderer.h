#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Base of the components that cameras draw, while they are enabled and their object's layer is in the camera's mask.
class Renderer : public Component {
public:
    std::vector<MaterialPtr> sharedMaterials;
    /// Overrides the materials' values for this renderer alone.
    MaterialPropertyBlock propertyBlock;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    /// Among transparent things, canvases included, a higher order is in front.
    int sortingOrder = 0;

    /// The first material; null when there is none.
    MaterialPtr SharedMaterial() const;
    /// Replaces the first material.
    void SetSharedMaterial(MaterialPtr material);
    /// The first material, after it has been replaced by a copy that only this renderer uses.
    Material& OwnMaterial();

    /// Asks the processor to fetch what WorldBounds and CollectCalls read beyond the renderer and its object.
    virtual void PrefetchDrawing() const {}
    virtual Bounds WorldBounds() const = 0;
    /// Appends its calls, which point into the renderer and last until it is asked again.
    virtual void CollectCalls(const Camera& camera, std::vector<DrawCall>& calls) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

    /// A call with this renderer's properties.
    DrawCall NewCall(const VertexBuffer& geometry, const Material& material) const;

private:
    std::weak_ptr<Material> _ownMaterial;
};

} // namespace Engine
