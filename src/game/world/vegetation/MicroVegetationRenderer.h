#pragma once

#include "engine/math/Geometry.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"
#include "game/world/vegetation/MicroVegetationPatch.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class Camera;
}

namespace Zavrinto::Game {

class MicroVegetationSplatMap;
class WorldCameraModel;
struct MicroVegetationSet;

/// The small plants on one ground collider. It cuts the collider's area into square patches, grows a marked patch
/// the first time the world camera sees it, and draws the patches in view with instanced meshes before each camera
/// culls. Patches live as long as the grid's size stays; nothing is grown on a device that cannot draw instances.
class MicroVegetationRenderer final : public Engine::Component {
public:
    std::uint32_t waterLayerMask = 0;
    std::shared_ptr<MicroVegetationSplatMap> splatMap;
    std::shared_ptr<const MicroVegetationSet> vegetationSet;
    /// Optional: what tints the plants.
    Engine::TexturePtr colorMap;
    /// The ground; its bounds are the area that grows plants.
    Engine::Handle<Engine::Collider> collider;
    float vegetationDistance = 1;
    float safetyMargin = 0.5f;
    /// In world units.
    int patchSize = 32;
    /// Grows and draws every patch, seen or not.
    bool disableCulling = false;
    bool drawPatchDebugInfo = false;
    bool drawMeshDebugInfo = false;

    bool RenderOnlyOnUnveiledAreas() const { return _renderOnlyOnUnveiledAreas; }
    void SetRenderOnlyOnUnveiledAreas(bool only) { _renderOnlyOnUnveiledAreas = only; }

    /// The collider's footprint; the zero rectangle without one.
    Engine::Rect BoundsRect() const;
    int PatchCount() const { return static_cast<int>(_patches.size()); }
    int MeshInstanceCount() const;
    bool HasSplatMap() const { return splatMap != nullptr; }
    bool HasSplatMapAndCollider() const { return HasSplatMap() && collider; }
    bool HasValidSplatMapSize() const;
    /// Columns along x, rows along z.
    Engine::Vector2Int GridSize() const { return {_columns, _rows}; }
    /// Null where no patch has been made yet.
    MicroVegetationPatch* PatchAt(int column, int row) const;
    const std::vector<std::unique_ptr<MicroVegetationPatch>>& Patches() const { return _patches; }

    /// Fits the grid to the collider, and marks (delayed) or grows every patch.
    void UpdateAllPatches(bool delayed);
    void UpdateAllPatchesDelayed() { UpdateAllPatches(true); }
    void UpdateAllPatchesNow() { UpdateAllPatches(false); }
    void UpdatePatchesInArea(const Engine::Rect& rect, bool delayed);
    void UpdatePatchesInAreaDelayed(const Engine::Rect& rect) { UpdatePatchesInArea(rect, true); }
    void UpdatePatchesInAreaNow(const Engine::Rect& rect) { UpdatePatchesInArea(rect, false); }
    void UpdatePatchNow(MicroVegetationPatch& patch);
    void UpdateModifiedPatchesNow();
    void UpdateVisibleModifiedPatchesNow();
    void UpdateFirstModifiedPatch();
    /// Takes a fresh copy of the colour map when next needed.
    void UpdateColorMap() { _readableColorMap.reset(); }
    /// Cut to the collider's area in the last column and row.
    Engine::Rect GetPatchRect(int patchX, int patchY) const;
    /// Against the world camera's view of this frame.
    bool IsPatchVisible(const MicroVegetationPatch& patch) const;
    /// Before `currentCamera` culls: grows the marked patches in view and, if it sees this layer, draws those in view
    /// into it.
    void DrawMeshes(Engine::Camera& currentCamera);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetGrid(int columns, int rows);

    Engine::Inject<WorldCameraModel> _worldCameraModel;
    std::array<Engine::Plane, 6> _planes{};
    std::vector<std::unique_ptr<MicroVegetationPatch>> _patches;
    /// Row by row along z, `_columns` to a row.
    std::vector<MicroVegetationPatch*> _patchMap;
    int _columns = 0;
    int _rows = 0;
    Engine::TexturePtr _readableColorMap;
    bool _renderOnlyOnUnveiledAreas = false;
};

} // namespace Zavrinto::Game
