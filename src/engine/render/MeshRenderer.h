#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh at its object, each sub-mesh with the material of the same index.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material);

    /// A white cube of side 1, with a box collider.
    static SceneObject& CreateCube(SceneObject* parent = nullptr);
    /// Joins the meshes below `root`, which from then on move only with it, so that neighbours with the same material
    /// and no property block cost one draw. Each renderer's mesh becomes the joint one until it is given another.
    static void CombineStatic(SceneObject& root);

    const MeshPtr& SharedMesh() const { return _mesh; }
    void SetSharedMesh(MeshPtr mesh);

    void PrefetchDrawing() const override;
    Bounds WorldBounds() const override;
    void CollectCalls(const Camera& camera, std::vector<DrawCall>& calls) override;

private:
    /// This renderer's share of a joint mesh.
    struct BatchShare {
        Handle<SceneObject> Root;
        int FirstSubMesh = 0;
        int SubMeshCount = 0;
        Bounds LocalBounds;
    };

    const Matrix4x4& MeshToWorld() const;

    MeshPtr _mesh;
    std::optional<BatchShare> _batch;
};

} // namespace Engine
