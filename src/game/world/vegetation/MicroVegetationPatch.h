#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Camera;
class Collider;
class Texture;
} // namespace Engine

namespace Zavrinto::Game {

class MicroVegetationSplatMap;
struct MicroVegetationSet;

/// Where one plant stands. Rotation is in Euler degrees.
struct TransformData {
    Engine::Vector3 Position;
    Engine::Vector3 Rotation;
    Engine::Vector3 Scale{1, 1, 1};

    Engine::Matrix4x4 ToMatrix4x4() const;
};

/// The plants of one template in one patch, with a packed tint each (red in the lowest byte).
struct VegetationBatchData {
    Engine::Template Template;
    std::vector<TransformData> Transforms;
    std::vector<std::uint32_t> Colors;
};

/// What one instanced draw of a template needs, prepared once per generation.
struct MeshCacheData {
    Engine::MeshPtr Mesh;
    Engine::MaterialPtr Material;
    std::vector<Engine::Matrix4x4> Matrices;
    /// Of the copies, and the mesh's own bounds they were found from: a mesh that has changed since is measured anew.
    Engine::Bounds WorldBounds;
    Engine::Bounds MeshBounds;
    std::vector<Engine::Vector4> Colors;
    Engine::MaterialPropertyBlock MaterialPropertyBlock;
    /// Of the matrices and the property block, for the draws to be copied and sent only after they change.
    std::uint64_t Version = 0;
    Engine::ShadowCastingMode ShadowCastingMode = Engine::ShadowCastingMode::On;
    bool ReceiveShadows = true;
};

/// The plants of one square of ground. Generation lays a hexagonal grid of points over the square and re-seeds the
/// shared generator from each point's position, so a patch always grows the same plants from the same inputs.
/// Owned by its MicroVegetationRenderer.
class MicroVegetationPatch {
public:
    static constexpr std::size_t MaxInstancesPerBatch = 1023;

    MicroVegetationPatch(Engine::Rect rect, Engine::Collider* collider);

    const Engine::Rect Rect;
    int MeshInstanceCount = 0;
    bool ExceedsInstanceCountLimit = false;
    bool NeedsUpdate = false;

    const Engine::Bounds& Bounds() const { return _bounds; }
    const std::vector<VegetationBatchData>& Batches() const { return _batchData; }
    bool IsEmpty() const { return MeshInstanceCount == 0; }

    void UpdateBounds(Engine::Collider* collider);
    /// `renderOnlyOnUnveiledAreas` has no effect: the whole ground counts as unveiled.
    void UpdatePatch(Engine::Collider* collider, const MicroVegetationSplatMap* splatMap,
                     const Engine::Texture* colorMap, const MicroVegetationSet* vegetationSet, float vegetationDistance,
                     float safetyMargin, std::uint32_t waterLayerMask, bool renderOnlyOnUnveiledAreas);
    void Clear();
    /// Drops the plant when its template's batch is full.
    void AddVegetationElement(const Engine::Template& plant, Engine::Vector3 position, Engine::Vector3 rotation,
                              Engine::Vector3 scale, std::uint32_t color);
    /// Whether bare ground lies within `margin` cells of (x, y) along the axes. Cells on the map's border, and those
    /// beyond it, count as bare.
    static bool EmptySpaceInVicinity(const MicroVegetationSplatMap& splatMap, float x, float y, float margin);
    static bool IsLocationUnvealed(Engine::Vector3 worldPosition);

    /// Finds the mesh and material of a plant, which is done once per template and run. Generation does it when
    /// needed; doing it beforehand keeps scene objects from being made while a camera draws.
    static void PrepareTemplate(const Engine::Template& plant);

    /// Rebuilds the draw cache from the batches.
    void UpdateCache();
    /// One instanced draw per template, into `camera` only.
    void DrawMeshes(int layer, bool castShadows, Engine::Camera& camera) const;
    const std::vector<std::pair<Engine::Template, MeshCacheData>>& MeshCache() const { return _meshCache; }

private:
    std::vector<VegetationBatchData> _batchData;
    std::vector<std::pair<Engine::Template, MeshCacheData>> _meshCache;
    Engine::PropertyId _colorId{"_Color"};
    Engine::Bounds _bounds;
};

} // namespace Zavrinto::Game
