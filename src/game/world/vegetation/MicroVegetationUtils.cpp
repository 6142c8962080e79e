/*
 * Picks plants by weight, probes ground and water heights with one shared downward ray, and makes
 * renderers regrow.
 */
#include "game/world/vegetation/MicroVegetationUtils.h"

#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "game/world/vegetation/MicroVegetationRenderer.h"
#include "game/world/vegetation/MicroVegetationSet.h"

namespace Zavrinto::Game::MicroVegetationUtils {

using namespace Engine;

namespace {

constexpr float ProbeHeight = 100;
// From height 100 down, this reaches to height -100.
constexpr float WaterProbeLength = 200;

Ray DownwardsAt(Vector3 position)
{
    // The height passed in plays no part, only x and z do.
    return {{position.x, ProbeHeight, position.z}, -Axis::Up};
}

bool TakeHit(const std::optional<RaycastHit>& hit, Vector3& position, Vector3& normal)
{
    if (!hit)
        return false;
    position = hit->Point;
    normal = hit->Normal;
    return true;
}

} // namespace

const MicroVegetationEntry& PickRandomEntry(std::span<const MicroVegetationEntry> entries)
{
    int sum = 0;
    for (const MicroVegetationEntry& entry : entries)
        sum += entry.Weight;
    int remaining = Random::Shared().Range(0, sum);
    for (const MicroVegetationEntry& entry : entries) {
        // With weights 3 and 1, a draw of 2 falls to -1 at the first entry; a draw of 3 falls to 0
        // there and to -1 at the second. An entry of weight 0 lowers nothing and is passed over.
        remaining -= entry.Weight;
        if (remaining < 0)
            return entry;
    }
    return entries.front();
}

bool GetHeightAndNormalAtPosition(Collider& collider, Vector3& position, Vector3& normal)
{
    return TakeHit(collider.Raycast(DownwardsAt(position)), position, normal);
}

bool GetWaterLevelAtPosition(std::uint32_t waterLayerMask, Vector3& position, Vector3& normal)
{
    return TakeHit(Physics::Raycast(DownwardsAt(position), WaterProbeLength, waterLayerMask), position, normal);
}

void UpdateRenderers()
{
    for (MicroVegetationRenderer* renderer : SceneManager::Instance().FindObjectsOfType<MicroVegetationRenderer>()) {
        renderer->UpdateColorMap();
        renderer->UpdateAllPatches(true);
    }
}

} // namespace Zavrinto::Game::MicroVegetationUtils
