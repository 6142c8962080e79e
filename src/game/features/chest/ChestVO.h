#pragma once

#include "engine/math/Geometry.h"
#include "engine/time/DateTime.h"
#include "game/features/FeaturesFwd.h"
#include "game/features/resources/ResourceChangesVO.h"

namespace Zavrinto::Game {

/// A loot box from the server, whose content is fixed beforehand.
struct ChestVO {
    std::int64_t EntityId = 0;
    const ResourceDefinition* ChestDefinition = nullptr;
    ResourceChangesVO Content;
    std::string ChestType;
    std::string ChestAssetId;
    Engine::DateTime OpenableAt;
    /// False while its opening is on the way to the server.
    bool Visible = true;

    /// Counts the idle entries first; null beyond the content.
    const ResourceDefinition* GetContentDefinitionAt(int index) const;
};

/// What a chest may hold.
struct ChestPreviewVO {
    std::vector<const ResourceDefinition*> ResourceDefinitions;
    bool IsRandom = false;
};

enum class ChestPositionSource { World, UI };

/// Where an opening animation starts.
struct ChestPosition {
    ChestPositionSource Source = ChestPositionSource::World;
    Engine::Vector3 SpawnPosition;
    std::optional<Engine::Vector3> SpawnScale;
};

} // namespace Zavrinto::Game
