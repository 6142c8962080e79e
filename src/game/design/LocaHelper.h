#pragma once

#include "game/design/DesignFwd.h"

#include <string>
#include <string_view>

namespace Zavrinto::Game {
struct ResourceChangesVO;
}

/// The names of the things of the design data, in the current language.
namespace Zavrinto::Game::LocaHelper {

std::string GetResourceName(std::string_view resourceId);
/// A manager's cards and unlock resource are named after the manager.
std::string GetResourceName(const ResourceDefinition& resource);
/// Empty for a manager's unlock resource.
std::string GetResourceDescription(const ResourceDefinition& resource);
/// For a resource or a manager; anything else is looked up among the resource names.
std::string GetDefinitionName(const GameDefinition& definition);
/// For a quarter, a resource (by its asset id) or a recipe (by its product). Anything else is logged and gives "N/A".
std::string GetNameByGameDefinition(const GameDefinition& definition);

std::string GetBuildingName(BuildingType type, bool shortName = false);
std::string GetBuildingName(const BuildingDefinition& building, bool shortName = false);
std::string GetManagerName(const ManagerDefinition& manager);
std::string GetQuarterName(const QuarterDefinition& quarter);
std::string GetStructureName(const StructureDefinition& structure);
std::string GetDefinitionSetName(const DefinitionSet& set);
std::string GetQuarterCategory(QuarterCategoryEnumDTO category);
/// An unknown rarity is logged and gives an empty text.
std::string GetRarityName(RarityEnum rarity);

std::string GetChestHeadline(std::string_view chestType);
std::string GetChestMessage(std::string_view chestType);
std::string GetLootboxName(std::string_view lootboxId);
/// The loot box that its asset id names, or else its first integer resource; empty when it has neither.
std::string GetResourceChangesName(const ResourceChangesVO& changes);
std::string GetShopPopupMockTitle(std::string_view offerKey);

} // namespace Zavrinto::Game::LocaHelper
