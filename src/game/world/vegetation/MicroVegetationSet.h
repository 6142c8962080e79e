#pragma once

#include "engine/scene/Template.h"

#include <vector>

namespace Zavrinto::Game {

/// One kind of plant of a preset, and how its instances vary. Distances are world units, turns degrees.
struct MicroVegetationEntry {
    /// Has a MeshRenderer somewhere below its root, whose mesh and material every instance shares.
    Engine::Template Template;
    /// The chance against the preset's other entries.
    int Weight = 1;
    /// Along the ground's normal, as far as the plant follows it.
    float HeightOffset = 0;
    float Scale = 1;
    /// About the up axis.
    float Rotation = 0;
    /// The chance of a mirrored plant.
    float RandomFlip = 0;
    /// The scale varies by this share either way.
    float RandomScale = 0;
    /// As a share of the point spacing.
    float RandomOffset = 0;
    /// As a share of half a turn either way.
    float RandomRotation = 0;
    /// Floats on water, and grows only where water covers the ground.
    bool PlaceOnWaterSurface = false;
    /// 0 stands straight up, 1 stands on the ground's normal.
    float FollowSlope = 0;
    /// Ground steeper than this dot product with up grows nothing.
    float RemoveFromSlope = 0;
    /// How far the tint moves from neutral grey towards the colour map.
    float PickupColorFromTerrain = 0;
    /// Up to this much of that pick-up is left out at random.
    float RandomColorPickup = 0;
};

struct MicroVegetationPreset {
    float SpawnProbability = 1;
    std::vector<MicroVegetationEntry> Entries;
};

/// The presets that a splat map's values name, in value order. A settings asset.
struct MicroVegetationSet {
    std::vector<MicroVegetationPreset> Presets;
};

} // namespace Zavrinto::Game
