/*
 * Keeps a grid of plant patches over one collider and runs them from the camera's pre-cull event.
 * UpdateAllPatches sizes the grid and marks or grows its patches; each DrawMeshes call then takes
 * the world camera's planes, grows marked patches in view and draws the visible ones into the
 * camera about to cull. Growing goes through UpdatePatchNow, which supplies the shared inputs, and
 * the patch clears its own mark. OnEnable and OnDisable attach and detach the event but leave
 * grown patches in place.
 */
#include "game/world/vegetation/MicroVegetationRenderer.h"

#include "engine/device/DeviceStatus.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/ui/services/WorldCameraModel.h"
#include "game/world/vegetation/MicroVegetationSet.h"
#include "game/world/vegetation/MicroVegetationSplatMap.h"
#include "modules/helpers/ListExtensions.h"
#include "modules/helpers/MathHelper.h"
#include "modules/helpers/TextureUtils.h"
#include "zavcore/logger/CoreLogger.h"

#include <cmath>

namespace Zavrinto::Game {

using namespace Engine;

namespace {

bool MeetsPlanes(const std::array<Plane, 6>& planes, const Bounds& bounds)
{
    return Frustum{planes}.Intersects(bounds);
}

} // namespace

Rect MicroVegetationRenderer::BoundsRect() const
{
    return collider ? Modules::RectUtils::ToRect(collider->WorldBounds()) : Rect{};
}

int MicroVegetationRenderer::MeshInstanceCount() const
{
    return Modules::ListExtensions::Sum(_patches, [](const auto& patch) { return patch->MeshInstanceCount; });
}

bool MicroVegetationRenderer::HasValidSplatMapSize() const
{
    return splatMap && splatMap->Width >= 1 && splatMap->Height > 0;
}

MicroVegetationPatch* MicroVegetationRenderer::PatchAt(int column, int row) const
{
    if (column < 0 || row < 0 || column >= _columns || row >= _rows)
        return nullptr;
    // Row by row: column 2 of row 1 in a grid 4 wide is index 6.
    return _patchMap[static_cast<std::size_t>(row) * _columns + column];
}

// The map holds bare pointers to patches that `_patches` owns, so both are emptied together and no
// pointer outlives its patch.
void MicroVegetationRenderer::ResetGrid(int columns, int rows)
{
    _patches.clear();
    _columns = columns;
    _rows = rows;
    _patchMap.assign(static_cast<std::size_t>(columns) * rows, nullptr);
}

void MicroVegetationRenderer::UpdateAllPatches(bool delayed)
{
    if (!HasSplatMapAndCollider() || !HasValidSplatMapSize())
        return ResetGrid(0, 0);
    const Rect area = BoundsRect();
    // Rounded up so that a remainder gets a patch of its own: 100 units in patches of 32 make 4
    // columns.
    const int columns = patchSize > 0 ? CeilToInt(area.Width / static_cast<float>(patchSize)) : 0;
    const int rows = patchSize > 0 ? CeilToInt(area.Height / static_cast<float>(patchSize)) : 0;
    constexpr std::int64_t MaxPatches = 1 << 16;
    // The product is taken in 64 bits because two large int counts could overflow. The limit is
    // 65536 patches, such as 256 by 256.
    if (patchSize <= 0 || std::int64_t{columns} * rows > MaxPatches) {
        Core::CoreLogger::Error(LoggerGame::Game_Generic, "Micro vegetation can't cut its ground into patches of " +
                                                              std::to_string(patchSize) + " units.");
        return ResetGrid(0, 0);
    }
    if (columns <= 0 || rows <= 0)
        return ResetGrid(0, 0);
    if (static_cast<std::size_t>(columns) * rows != _patchMap.size())
        ResetGrid(columns, rows);
    UpdatePatchesInArea(area, delayed);
}

void MicroVegetationRenderer::UpdatePatchesInArea(const Rect& rect, bool delayed)
{
    if (_patchMap.empty() || !collider)
        return;
    const Bounds bounds = collider->WorldBounds();
    // From here on the area is in patches from the collider's lowest corner: with patches of 32, a
    // stretch from 40 to 70 units becomes 1.25 to about 2.19 and touches columns 1 and 2.
    const Vector2 min = Vector2(rect.X - bounds.Min().x, rect.Y - bounds.Min().z) / static_cast<float>(patchSize);
    const Vector2 max = min + rect.Size() / static_cast<float>(patchSize);
    const int firstColumn = std::clamp(FloorToInt(min.x), 0, _columns - 1);
    // An area that ends on the far edge lands one past the last column: 64 units in patches of 32
    // give 2, which is clamped to 1.
    const int lastColumn = std::clamp(FloorToInt(max.x), 0, _columns - 1);
    const int firstRow = std::clamp(FloorToInt(min.y), 0, _rows - 1);
    const int lastRow = std::clamp(FloorToInt(max.y), 0, _rows - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // A reference, so that the new patch is written into the map. Its address holds while
            // `_patches` grows, because the vector moves the owning pointers and not the patches.
            MicroVegetationPatch*& patch = _patchMap[static_cast<std::size_t>(row) * _columns + column];
            if (!patch)
                patch =
                    _patches
                        .emplace_back(std::make_unique<MicroVegetationPatch>(GetPatchRect(column, row), collider.Get()))
                        .get();
            if (delayed)
                patch->NeedsUpdate = true;
            else
                UpdatePatchNow(*patch);
        }
    }
}

Rect MicroVegetationRenderer::GetPatchRect(int patchX, int patchY) const
{
    const Rect area = BoundsRect();
    const float size = static_cast<float>(patchSize);
    const float x = static_cast<float>(patchX) * size;
    const float y = static_cast<float>(patchY) * size;
    // On ground 100 wide with patches of 32, column 3 starts at 96 and is 4 wide.
    return {area.X + x, area.Y + y, std::min(size, area.Width - x), std::min(size, area.Height - y)};
}

void MicroVegetationRenderer::UpdatePatchNow(MicroVegetationPatch& patch)
{
    // The readable copy is made at the first growth that needs it and then serves the other
    // patches too. After a change to colorMap it stays in use until UpdateColorMap drops it.
    if (!_readableColorMap && colorMap)
        _readableColorMap = Modules::TextureUtils::GetReadableTexture(*colorMap);
    patch.UpdatePatch(collider.Get(), splatMap.get(), _readableColorMap.get(), vegetationSet.get(), vegetationDistance,
                      safetyMargin, waterLayerMask, _renderOnlyOnUnveiledAreas);
}

void MicroVegetationRenderer::UpdateModifiedPatchesNow()
{
    for (const auto& patch : _patches) {
        if (patch->NeedsUpdate)
            UpdatePatchNow(*patch);
    }
}

void MicroVegetationRenderer::UpdateVisibleModifiedPatchesNow()
{
    for (const auto& patch : _patches) {
        if (patch->NeedsUpdate && (disableCulling || IsPatchVisible(*patch)))
            UpdatePatchNow(*patch);
    }
}

// Grows at most one patch per call, so a caller can spread the work. The grown patch loses its
// mark, and the next call moves on to the one after it.
void MicroVegetationRenderer::UpdateFirstModifiedPatch()
{
    if (const auto first = std::ranges::find_if(_patches, [](const auto& patch) { return patch->NeedsUpdate; });
        first != _patches.end())
        UpdatePatchNow(**first);
}

// Relies on `_planes`, which DrawMeshes fills, so the answer means something only once that has
// run.
bool MicroVegetationRenderer::IsPatchVisible(const MicroVegetationPatch& patch) const
{
    return MeetsPlanes(_planes, patch.Bounds());
}

void MicroVegetationRenderer::DrawMeshes(Camera& currentCamera)
{
    // Leaving here also keeps patches from growing, so they stay marked.
    if (!HasSplatMap() || !Global<GraphicsHardware>().SupportsInstancing)
        return;
    WorldCameraModel* cameras = _worldCameraModel.TryGet();
    Camera* worldCamera = cameras ? cameras->WorldCamera() : nullptr;
    if (!worldCamera)
        return;
    // Taken from the world camera even when another camera is drawing, so that one gets the
    // patches the world camera sees, not those in its own view.
    _planes = worldCamera->GetFrustum().Planes;
    // Comes before the layer test, so patches grow even during the pass of a camera that doesn't
    // show them.
    UpdateVisibleModifiedPatchesNow();
    // A camera that does not see the plants' layer would drop their draws unseen.
    if (!currentCamera.SeesLayer(Object().Layer()))
        return;
    for (const auto& patch : _patches) {
        if (disableCulling || IsPatchVisible(*patch))
            patch->DrawMeshes(Object().Layer(), true, currentCamera);
    }
}

void MicroVegetationRenderer::OnEnable()
{
    if (vegetationSet) {
        for (const MicroVegetationPreset& preset : vegetationSet->Presets) {
            for (const MicroVegetationEntry& entry : preset.Entries)
                MicroVegetationPatch::PrepareTemplate(entry.Template);
        }
    }
    // Patches survive being disabled, so enabling again reuses them. New ones are only marked here
    // and grow once they are seen.
    if (_patches.empty())
        UpdateAllPatches(true);
    // Removing first keeps a single subscription if this runs twice; a second one would draw the
    // plants twice per camera.
    Graphics::PreCull().Remove(this, &MicroVegetationRenderer::DrawMeshes);
    Graphics::PreCull().Add(this, &MicroVegetationRenderer::DrawMeshes);
}

void MicroVegetationRenderer::OnDisable()
{
    Graphics::PreCull().Remove(this, &MicroVegetationRenderer::DrawMeshes);
}

} // namespace Zavrinto::Game
