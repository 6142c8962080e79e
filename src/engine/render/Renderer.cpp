/*
 * Keeps a drawable component listed in the RenderPipeline while it is enabled, and passes on
 * changes of its layer. It also manages the first material slot, including a private copy made on
 * demand, and prepares draw calls that carry the renderer's own settings.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Exceptions.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/VertexBuffer.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

MaterialPtr Renderer::SharedMaterial() const
{
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(MaterialPtr material)
{
    if (sharedMaterials.empty())
        sharedMaterials.emplace_back();
    sharedMaterials.front() = std::move(material);
}

Material& Renderer::OwnMaterial()
{
    const MaterialPtr current = SharedMaterial();
    // Clones unless the first material is already this renderer's copy. The null test is needed
    // because an expired weak pointer also locks to null and would compare equal.
    if (!current || current != _ownMaterial.lock()) {
        SetSharedMaterial(Require(current, "The renderer's material").Clone());
        _ownMaterial = sharedMaterials.front();
    }
    return *sharedMaterials.front();
}

void Renderer::OnEnable()
{
    RenderPipeline::Instance().AddRenderer(*this);
}

void Renderer::OnDisable()
{
    // Without a pipeline there is no list to leave.
    if (auto* pipeline = TryGlobal<RenderPipeline>())
        pipeline->RemoveRenderer(*this);
}

void Renderer::OnLayerChanged()
{
    if (auto* pipeline = TryGlobal<RenderPipeline>())
        pipeline->MoveRenderer(*this);
}

// The call borrows the geometry, the material and the property block by address, so all three must
// outlive it.
DrawCall Renderer::NewCall(const VertexBuffer& geometry, const Material& material) const
{
    return {.Geometry = &geometry,
            .IndexCount = geometry.IndexCount(),
            .Surface = &material,
            .Properties = propertyBlock.IsEmpty() ? nullptr : &propertyBlock,
            .ReceiveShadows = receiveShadows};
}

} // namespace Engine
