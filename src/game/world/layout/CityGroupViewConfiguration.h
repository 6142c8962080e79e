#pragma once

#include "game/world/layout/CityGroupEntities.h"
#include "game/world/layout/CityGroupSizeConfig.h"

namespace Zavrinto::Game {

/// The layout of one quarter or property. It lasts for the whole run, so others hold a `const` pointer.
struct CityGroupViewConfiguration {
    std::string CityGroupDefinitionId;
    /// Chooses the background.
    QuarterCategoryEnumDTO Category{};
    /// Never null.
    std::shared_ptr<const CityGroupSizeConfig> cityGroupSize = std::make_shared<CityGroupSizeConfig>();
    std::vector<EntityEntry> Entities;
    std::vector<DecorationEntry> Decorations;

    /// Null when the layout has no such slot.
    const EntityEntry* GetEntityEntry(BuildingSlotEnum slot) const;
    const CityGroupCell* GetEntityCell(BuildingSlotEnum slot) const;
    /// The group's corner when the layout has no such slot.
    Engine::Vector3 GetEntityEntrySlotLocalPosition(CityGroupMode mode, BuildingSlotEnum slot,
                                                    CityGroupCell::Orientation orientation) const;
    Engine::Vector3 GetDecorationLocalPosition(CityGroupMode mode, const DecorationEntry& entry) const;
    Engine::Vector3 GetLocalCenter(CityGroupMode mode) const;
};

/// Every layout of the game: an asset, read-only once it is loaded.
struct CityGroupViewsConfiguration {
    std::vector<CityGroupViewConfiguration> configurations;

    /// The first with this id, or null.
    const CityGroupViewConfiguration* GetViewConfiguration(std::string_view definitionId) const;
};

} // namespace Zavrinto::Game
