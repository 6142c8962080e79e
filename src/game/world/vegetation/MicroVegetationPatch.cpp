/*
 * Grows the small plants of one rectangle of ground and draws them as instances. UpdatePatch walks
 * a staggered grid, lets the splat map choose a preset for each point, and drops points by chance,
 * bare ground, water and slope; the rest go through AddVegetationElement into one batch per
 * template. UpdateCache then turns the batches into matrices and tints. DrawMeshes reads that
 * cache and not the batches, so a change to the batches shows after the next UpdateCache. The
 * meshes and materials of the templates come from one global table that the patches share.
 */
#include "game/world/vegetation/MicroVegetationPatch.h"

#include "engine/math/Random.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/world/vegetation/MicroVegetationSet.h"
#include "game/world/vegetation/MicroVegetationSplatMap.h"
#include "game/world/vegetation/MicroVegetationUtils.h"
#include "zavcore/logger/CoreLogger.h"

#include <cmath>

namespace Zavrinto::Game {

using namespace Engine;

namespace {

constexpr Color NeutralTint = Colors::Grey;

// Takes the channels from the lowest byte upwards and maps 0 to 255 onto 0 to 1, so a byte of 128
// becomes about 0.502.
Color Unpacked(std::uint32_t packed)
{
    const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xFF) / 255.0f; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

Color Lerp(Color from, Color to, float t)
{
    return from + (to - from) * t;
}

/// The shortest turn that takes `from` onto `to`, both of length 1.
Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float cosine = glm::clamp(glm::dot(from, to), -1.0f, 1.0f);
    const Vector3 axis = glm::cross(from, to);
    // Parallel vectors have a cross product of about zero, which can't be normalised into an axis.
    // Equal directions need no turn; opposite ones take a half turn about Right, which is square
    // to the Up that UpdatePatch passes as `from`.
    if (glm::length(axis) < 1e-6f)
        return cosine > 0 ? NoRotation : AngleAxis(180, Axis::Right);
    return AngleAxis(glm::degrees(std::acos(cosine)), glm::normalize(axis));
}

/// The mesh, material and shadow settings of a template's first mesh renderer, worked out once per template.
struct TemplateMeshes {
    struct Entry {
        Template Plant;
        MeshPtr Mesh;
        MaterialPtr Material;
        ShadowCastingMode CastShadows = ShadowCastingMode::On;
        bool ReceiveShadows = true;
    };
    std::vector<Entry> Known;

    // The result refers into Known, so a later call that adds a template may leave it dangling.
    // Use it up before asking for another.
    const Entry& Of(const Template& plant)
    {
        if (const auto found = std::ranges::find(Known, plant, &Entry::Plant); found != Known.end())
            return *found;
        // The entry is stored before the template is looked into, so one without a mesh is
        // remembered as well and its error is logged once, not at each rebuild.
        Entry& entry = Known.emplace_back(Entry{.Plant = plant});
        if (!plant)
            return entry;
        SceneObject& sample = plant.InstantiateInactive(nullptr);
        // The sample is inactive, so the search has to include inactive objects.
        if (const MeshRenderer* renderer = sample.GetComponentInChildren<MeshRenderer>(Inactive::Include)) {
            entry.Mesh = renderer->SharedMesh();
            entry.Material = renderer->SharedMaterial();
            entry.CastShadows = renderer->shadowCastingMode;
            entry.ReceiveShadows = renderer->receiveShadows;
        }
        if (!entry.Mesh || !entry.Material)
            Core::CoreLogger::Error(LoggerGame::Game_Asset, "A plant has no mesh to draw: " + plant.Name());
        sample.Destroy();
        return entry;
    }
};

} // namespace

Matrix4x4 TransformData::ToMatrix4x4() const
{
    return Trs(Position, Euler(Rotation), Scale);
}

MicroVegetationPatch::MicroVegetationPatch(Engine::Rect rect, Collider* collider) : Rect(rect)
{
    UpdateBounds(collider);
}

// The box starts at the ground height under the centre and is stretched to the four corners, so
// its height rests on five samples. The unit added to the size at the end leaves half a unit of
// room on each side. Without a collider the box lies at height 0.
void MicroVegetationPatch::UpdateBounds(Collider* collider)
{
    Vector3 centre(Rect.Center().x, 0, Rect.Center().y);
    Vector3 normal = Axis::Up;
    if (collider)
        MicroVegetationUtils::GetHeightAndNormalAtPosition(*collider, centre, normal);
    _bounds = {centre, Vector3(1)};
    for (const Vector2& corner :
         {Rect.Min(), Vector2(Rect.Max().x, Rect.Y), Rect.Max(), Vector2(Rect.X, Rect.Max().y)}) {
        Vector3 point(corner.x, 0, corner.y);
        if (collider)
            MicroVegetationUtils::GetHeightAndNormalAtPosition(*collider, point, normal);
        _bounds.Encapsulate(point);
    }
    _bounds.Size += Vector3(1);
}

void MicroVegetationPatch::Clear()
{
    MeshInstanceCount = 0;
    _meshCache.clear();
    // The batches themselves stay, emptied, so growing the patch again reuses their memory.
    for (VegetationBatchData& batch : _batchData) {
        batch.Transforms.clear();
        batch.Colors.clear();
    }
}

void MicroVegetationPatch::AddVegetationElement(const Template& plant, Vector3 position, Vector3 rotation,
                                                Vector3 scale, std::uint32_t color)
{
    auto batch = std::ranges::find(_batchData, plant, &VegetationBatchData::Template);
    if (batch == _batchData.end())
        batch = _batchData.insert(_batchData.end(), VegetationBatchData{.Template = plant});
    if (batch->Transforms.size() >= MaxInstancesPerBatch)
        return;
    batch->Transforms.push_back({position, rotation, scale});
    batch->Colors.push_back(color);
}

bool MicroVegetationPatch::EmptySpaceInVicinity(const MicroVegetationSplatMap& splatMap, float x, float y, float margin)
{
    // On a map 64 cells wide, x has to lie from 1 up to but not including 63 to get past this
    // test.
    if (x < 1 || y < 1 || x >= static_cast<float>(splatMap.Width - 1) || y >= static_cast<float>(splatMap.Height - 1))
        return true;
    // Four points are probed, not the whole surroundings: x 10.3 with a margin of 0.5 looks at
    // columns 9 and 10.
    const auto cell = [](float value) { return FloorToInt(value); };
    // Get reads cells beyond the map as bare, so a wide margin near the border keeps plants off it.
    return splatMap.Get(cell(x - margin), cell(y)) == 0 || splatMap.Get(cell(x + margin), cell(y)) == 0 ||
           splatMap.Get(cell(x), cell(y - margin)) == 0 || splatMap.Get(cell(x), cell(y + margin)) == 0;
}

bool MicroVegetationPatch::IsLocationUnvealed(Vector3 /*worldPosition*/)
{
    return true;
}

void MicroVegetationPatch::UpdatePatch(Collider* collider, const MicroVegetationSplatMap* splatMap,
                                       const Texture* colorMap, const MicroVegetationSet* vegetationSet,
                                       float vegetationDistance, float safetyMargin, std::uint32_t waterLayerMask,
                                       bool /*renderOnlyOnUnveiledAreas*/)
{
    // Null for any other kind of collider; further down this chooses between reading the height
    // data and probing the collider.
    const auto* terrain = dynamic_cast<const TerrainCollider*>(collider);
    // Cleared before the early returns, so a patch that can't grow isn't tried again on every
    // draw. Without a splat map the old plants stay, as Clear comes after that return; without
    // presets or a collider the patch ends up empty.
    NeedsUpdate = false;
    if (!splatMap)
        return;
    Clear();
    if (!vegetationSet || vegetationSet->Presets.empty() || !collider)
        return;
    const float d = vegetationDistance;
    // A spacing far too small for the patch would take the frame hostage.
    constexpr double MaxPointsPerPatch = 4'000'000;
    // The negated test also catches NaN. The area over the spacing squared estimates the points:
    // 32 by 32 units at a spacing of 1 gives 1024, and the limit is passed when the spacing falls
    // below 0.016.
    if (!(d > 0) || !std::isfinite(d) ||
        static_cast<double>(Rect.Width) * Rect.Height / (static_cast<double>(d) * d) > MaxPointsPerPatch) {
        Core::CoreLogger::Error(LoggerGame::Game_Generic, "Micro vegetation grows nothing with a point spacing of " +
                                                              std::to_string(d) + " on a patch of " +
                                                              std::to_string(Rect.Width) + " by " +
                                                              std::to_string(Rect.Height) + ".");
        return;
    }

    const Engine::Bounds area = collider->WorldBounds();
    const Vector3 min = area.Min();
    const Vector3 size = area.Size;
    const float width = static_cast<float>(splatMap->Width);
    const float height = static_cast<float>(splatMap->Height);
    // This comes to about 0.866 d. With odd rows shifted by d / 2, a point is then d away from its
    // neighbours in the next row as well as in its own.
    const float rowSpacing = 0.75f * (2 * d / std::sqrt(3.0f));
    Random& random = Random::Shared();

    int row = 0;
    // Rows and columns are placed from their index, not by adding up steps, so rounding errors
    // don't pile up across the patch.
    for (float z = Rect.Y; z < Rect.Max().y; z = Rect.Y + static_cast<float>(++row) * rowSpacing) {
        const float shift = row % 2 == 1 ? d / 2 : 0;
        int column = 0;
        for (float x = Rect.X; x < Rect.Max().x; x = Rect.X + static_cast<float>(++column) * d) {
            // Local to the collider's lowest corner, not the patch's, because the splat map, the
            // colour map and the terrain data are all read across the whole collider.
            float lx = x - min.x + shift;
            float lz = z - min.z;
            // With 128 cells over 64 units, a local x of 10.3 gives 20.6 and so cell 20.
            const float cellX = std::trunc(width / size.x * lx);
            const float cellY = std::trunc(height / size.z * lz);
            // Written as a negation so that NaN, which a collider of zero width can produce, is
            // skipped before the cast to int.
            if (!(cellX >= 0 && cellY >= 0 && cellX < width && cellY < height))
                continue;
            const int value = splatMap->Get(SaturatingCast<int>(cellX), SaturatingCast<int>(cellY));
            // Cell value 0 is bare ground and value n stands for Presets[n - 1]. Values beyond the
            // list are skipped, so a map painted for a longer list can't index past the end.
            if (value == 0 || value > static_cast<int>(vegetationSet->Presets.size()))
                continue;
            const MicroVegetationPreset& preset = vegetationSet->Presets[value - 1];
            if (preset.Entries.empty())
                continue;

            // The seed depends on the undisturbed grid point alone: lz 2 and lx 1 give 27775. A
            // point that is given up early therefore doesn't shift the draws of later ones, but
            // adding, removing or reordering draws below changes the plants that grow.
            random.InitState(static_cast<std::uint64_t>(SaturatingCast<std::int64_t>(lz * 8888 + lx * 9999)));
            if (random.Value() > preset.SpawnProbability)
                continue;
            const MicroVegetationEntry& entry = MicroVegetationUtils::PickRandomEntry(preset.Entries);
            if (!entry.Template)
                continue;
            // The preset was chosen at the grid point; the plant may now stand over another cell,
            // which is why the bare-ground test below uses the moved position. An offset of 0.5 at
            // a spacing of 1 moves it by up to 0.5 along each axis.
            lx += entry.RandomOffset * random.Range(-d, d);
            lz += entry.RandomOffset * random.Range(-d, d);
            const Vector2 uv(lx / size.x, lz / size.z);
            // A Scale of 2 with a RandomScale of 0.25 gives 1.5 to 2.5.
            const float f = entry.Scale * random.Range(1 - entry.RandomScale, 1 + entry.RandomScale);
            Vector3 scale(f);
            if (random.Value() < entry.RandomFlip)
                scale.x = -f;

            // The margin is in cells and grows with the plant: a scale of 1.5 and a safety margin
            // of 0.5 keep 0.75 cells clear.
            if (EmptySpaceInVicinity(*splatMap, uv.x * width, uv.y * height, f * safetyMargin))
                continue;

            Vector3 position(lx + min.x, min.y, lz + min.z);
            Vector3 normal = Axis::Up;
            if (terrain) {
                // The height data is relative to the terrain object, so its own height is added.
                position.y = terrain->Object().Position().y + terrain->Data().GetInterpolatedHeight(uv.x, uv.y);
                normal = terrain->Data().GetInterpolatedNormal(uv.x, uv.y);
            } else if (!MicroVegetationUtils::GetHeightAndNormalAtPosition(*collider, position, normal)) {
                continue;
            }

            // A water plant needs water at or above the ground: ground at 3 under a surface at 5
            // lifts it to 5, while ground at 6 drops it.
            if (entry.PlaceOnWaterSurface) {
                Vector3 surface = position;
                Vector3 surfaceNormal = normal;
                if (!MicroVegetationUtils::GetWaterLevelAtPosition(waterLayerMask, surface, surfaceNormal) ||
                    position.y > surface.y)
                    continue;
                position = surface;
                normal = surfaceNormal;
            }
            // A water plant is judged by the water's normal, set just above. A threshold of 0.7
            // drops plants where the surface is steeper than about 45 degrees.
            if (glm::dot(normal, Axis::Up) < entry.RemoveFromSlope)
                continue;

            // FollowSlope 0 keeps the plant upright and 1 sets it square to the ground. The height
            // offset runs along this lean, not straight up.
            const Vector3 leaning = glm::mix(Axis::Up, normal, entry.FollowSlope);
            position += leaning * entry.HeightOffset;
            // The factors act from right to left: the plant first spins about its upright axis,
            // then leans. Swapping them would spin it about the world's vertical after leaning and
            // turn the lean away from the slope.
            const Quaternion rotation =
                FromToRotation(Axis::Up, Normalized(leaning)) * AngleAxis(entry.Rotation, Axis::Up) *
                AngleAxis(random.Range(-entry.RandomRotation, entry.RandomRotation) * 180, Axis::Up);

            Color tint = NeutralTint;
            if (colorMap) {
                // A pickup of 0.8 with a RandomColorPickup of 0.5 ends between 0.4 and 0.8. This
                // is the point's last draw, so having a colour map or not moves no plant.
                const float pickup = entry.PickupColorFromTerrain * (1 - random.Range(0.0f, entry.RandomColorPickup));
                tint = Lerp(NeutralTint, colorMap->GetPixelBilinear(uv.x, uv.y), pickup);
            }
            AddVegetationElement(entry.Template, position, EulerAngles(rotation), scale, tint.Packed());
        }
    }
    UpdateCache();
}

void MicroVegetationPatch::PrepareTemplate(const Template& plant)
{
    Global<TemplateMeshes>().Of(plant);
}

void MicroVegetationPatch::UpdateCache()
{
    MeshInstanceCount = 0;
    ExceedsInstanceCountLimit = false;
    for (const VegetationBatchData& batch : _batchData)
        MeshInstanceCount += static_cast<int>(batch.Transforms.size());

    for (const VegetationBatchData& batch : _batchData) {
        const auto& meshes = Global<TemplateMeshes>().Of(batch.Template);
        // After Clear the cache is empty and entries are added anew; when called on its own, this
        // finds the old entries and refills them.
        auto cached = std::ranges::find(_meshCache, batch.Template, &std::pair<Template, MeshCacheData>::first);
        if (cached == _meshCache.end())
            cached = _meshCache.insert(_meshCache.end(), {batch.Template, MeshCacheData{}});
        MeshCacheData& entry = cached->second;
        entry.Mesh = meshes.Mesh;
        entry.Version = Graphics::NewVersion();
        entry.Matrices.clear();
        entry.Colors.clear();
        entry.MaterialPropertyBlock.Clear();
        for (std::size_t i = 0; i < batch.Transforms.size(); ++i) {
            entry.Matrices.push_back(batch.Transforms[i].ToMatrix4x4());
            // Doubling lets a one-byte tint brighten as well as darken: 128 comes out near 1 and
            // 255 at 2.
            const Color tint = Unpacked(batch.Colors[i]) * 2.0f;
            entry.Colors.emplace_back(tint.R, tint.G, tint.B, tint.A);
        }
        if (!entry.Matrices.empty()) {
            entry.Material = meshes.Material;
            entry.ShadowCastingMode = meshes.CastShadows;
            entry.ReceiveShadows = meshes.ReceiveShadows;
            entry.MaterialPropertyBlock.SetVectorArray(_colorId, entry.Colors);
            if (entry.Mesh) {
                entry.MeshBounds = entry.Mesh->LocalBounds();
                entry.WorldBounds = Graphics::InstancesBounds(*entry.Mesh, entry.Matrices);
            }
        }
        // AddVegetationElement never lets a batch grow past the limit, so a full batch is the sign
        // that plants may have been dropped. One that holds exactly 1023 raises the flag too.
        if (batch.Transforms.size() >= MaxInstancesPerBatch)
            ExceedsInstanceCountLimit = true;
    }
}

void MicroVegetationPatch::DrawMeshes(int layer, bool castShadows, Camera& camera) const
{
    for (const auto& [plant, entry] : _meshCache) {
        // Templates without a mesh or material keep their entry and their share of
        // MeshInstanceCount, but draw nothing.
        if (entry.Matrices.empty() || !entry.Mesh || !entry.Material)
            continue;
        Graphics::DrawMeshInstanced(
            {.Geometry = entry.Mesh,
             .SubMesh = 0,
             .Surface = entry.Material,
             .Matrices = entry.Matrices,
             .Properties = &entry.MaterialPropertyBlock,
             .CastShadows = castShadows ? entry.ShadowCastingMode : ShadowCastingMode::Off,
             .ReceiveShadows = entry.ReceiveShadows,
             .Layer = layer,
             .Target = &camera,
             .WorldBounds = entry.Mesh->LocalBounds() == entry.MeshBounds ? &entry.WorldBounds : nullptr,
             .Version = entry.Version});
    }
}

} // namespace Zavrinto::Game
