#pragma once

// Names the definitions and the wire enumerations they hold, for headers that only pass them along.

// The values are in "schema/gamedesign-enums.pb.h".
enum AdsValueMode : int;
enum BuffTypesEnum : int;
enum BuildingSlotEnum : int;
enum BuildingType : int;
enum ManagerResourceTraitType : int;
enum QuarterCategoryEnumDTO : int;
enum QuestSlotEnum : int;
enum RarityEnum : int;

// The values are in the generated header of each one's own schema file.
enum GuildStickerEnumDTO : int;
enum ProductionSlotTypeEnumDTO : int;
enum QuestCategoryEnumDTO : int;
enum ResourceChangesDTO_OverflowEnumDTO : int;

namespace Zavrinto::Game {

using OverflowEnumDTO = ResourceChangesDTO_OverflowEnumDTO;

class IGameDefinitionDataProvider;

struct AdDefinition;
struct AutomationRequirementDefinition;
struct BuffDefinition;
struct BuildingDefinition;
struct BuildingMilestoneDefinition;
struct BuildingMilestoneRewardListDefinition;
struct BuildingSlotDefinition;
struct CityDefinition;
struct ConstructionDefinition;
struct DefinitionSet;
struct GameConfigDefinition;
struct GameDefinition;
struct GuildConfigurationDefinition;
struct ManagerDefinition;
struct ManagerLevelDefinition;
struct PlayerLevelDefinition;
struct ProcessDefinition;
struct ProductionDefinition;
struct ProductionSlotDefinition;
struct ProductiveComponentDefinition;
struct PropertyDefinition;
struct QuarterDefinition;
struct QuarterPrestigeDefinition;
struct QuarterProductionDefinition;
struct QuestComponentDefinition;
struct QuestTaskDefinition;
struct QuestlineDefinition;
struct RecipeDefinition;
struct ResourceDefinition;
struct RoleDefinition;
struct StructureDefinition;
struct StructureLevelDefinition;
struct StructureSlotDefinition;
struct TimeskipConstantsDefinition;
struct UpgradeDefinition;
struct UpgradeStatsDefinition;

} // namespace Zavrinto::Game
