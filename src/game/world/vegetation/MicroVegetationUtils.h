#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>
#include <span>

namespace Engine {
class Collider;
}

namespace Zavrinto::Game {

struct MicroVegetationEntry;

namespace MicroVegetationUtils {

/// By weight, with the shared generator; the first entry when all weights are 0. `entries` is not empty.
const MicroVegetationEntry& PickRandomEntry(std::span<const MicroVegetationEntry> entries);
/// Straight down from above onto `collider` alone. On a miss `position` and `normal` stay as they are.
bool GetHeightAndNormalAtPosition(Engine::Collider& collider, Engine::Vector3& position, Engine::Vector3& normal);
/// Straight down onto the water layers, from above the ground.
bool GetWaterLevelAtPosition(std::uint32_t waterLayerMask, Engine::Vector3& position, Engine::Vector3& normal);
/// Every renderer of the open scenes drops its colour map copy and regrows all its patches when next seen.
void UpdateRenderers();

} // namespace MicroVegetationUtils
} // namespace Zavrinto::Game
