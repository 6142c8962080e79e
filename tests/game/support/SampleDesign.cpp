/*
 * Builds a small but complete game design from protobuf text. Templates with $ placeholders are
 * filled in by Quarter() and SampleText() and joined with the fixed sections into one text;
 * DesignFromText() then expands the Any(...) and Ref(...) shorthand and parses the result.
 * SampleDesign() does this once and hands out copies. Entries refer to each other by id only, and
 * the parser does not check that an id exists, so renaming one means searching all the sections.
 */
#include "tests/game/support/SampleDesign.h"

#include "engine/core/Strings.h"
#include "game/network/wire/ProtobufAnyMapping.h"
#include "schema/gamedesign-enums.pb.h"

#include <google/protobuf/text_format.h>
#include <regex>
#include <stdexcept>

namespace Testing {
namespace {

// Most entries come before what they refer to, as the data's order must not matter.

constexpr char Settings[] = R"(
checksum: "sample-1"
content { Any(GameConfigDefinitionDTO) {
    definition_id: "gameConfig.default" prestigeUnlockLevel: 2 quarterWelcomeBackPopupTimeout: 60
    surveyReward { resources { definition_id: "resource.Premium" amount: 25 } } } }
content { Any(CityDefinitionDTO) {
    definition_id: "city.default" initialQuarter Ref(QuarterDefinitionDTO, quarter.test_01) } }

content { Any(PlayerLevelDefinitionDTO) {
    level: "1" xp: 10 rewards { resources { definition_id: "resource.Premium" amount: 5 } } } }
content { Any(PlayerLevelDefinitionDTO) {
    level: "2" xp: 30 rewards { resources { definition_id: "resource.Special" amount: 20 }
                                resources { definition_id: "resource.SoftCurrency" idleAmount { value: 100 } } } } }
content { Any(PlayerLevelDefinitionDTO) { level: "3" xp: 100 rewards {} } }

content { Any(AdDefinitionDTO) {
    definition_id: "ads.ads_soft_currency" placement: "soft" valueMode: HIGHEST_BUILDING_INCOME_MULTIPLIYER value: 10
    resource Ref(ResourceDefinitionDTO, resource.SoftCurrency) interval: 300 rejectedInterval: 60 } }
content { Any(AdDefinitionDTO) {
    definition_id: "ads.ads_special_currency" placement: "special" valueMode: FIXED_VALUE value: 15
    resource Ref(ResourceDefinitionDTO, resource.Special) interval: 600 rejectedInterval: 120 } }
content { Any(AdDefinitionDTO) {
    definition_id: "ads.ads_video_ad" placement: "boost" valueMode: MULTIPLY_BUILDING_INCOME value: 2
    duration: 600 maxTotalDuration: 1500 } }
content { Any(AdDefinitionDTO) {
    definition_id: "ads.ads_welcome_back" placement: "welcome" valueMode: IDLE_INCOME value: 2
    resource Ref(ResourceDefinitionDTO, resource.SoftCurrency) } }

content { Any(GuildConfigurationDefinitionDTO) {
    definition_id: "guildConfigurations.default" max_members_count: 20 auto_join_level: 2 average_level_close_range: 3
    allowed_stickers: [CHATTY, SUPPORTIVE] } }
content { Any(RoleDefinitionDTO) {
    definition_id: "role.leader"
    permission: ["ROLE_CHANGE", "KICK", "SETTINGS_CHANGE", "MANAGE_APPLICATIONS", "MANAGE_INTERNAL_MESSAGES"]
    lower_rank { definition_id: "role.officer" permission: "KICK" lower_rank { definition_id: "role.member" } } } }

content { Any(TimeskipConstantsDefinitionDTO) {
    definition_id: "timeskip.default" resource Ref(ResourceDefinitionDTO, resource.Premium) total_factor: 1.5
    range { maxTime { seconds: 600 } factor: 1 exponent: 0.8 }
    range { startTime { seconds: 600 } timeOffset { seconds: 600 } factor: 2 exponent: 0.9 } } }
)";

// Quarter() replaces $levels with the prestige definitions, so these end up nested inside this
// entry. The category is written as a number, taken from the schema's enum. This is the quarter
// that has the upgrade "upgrade.market".
constexpr char FirstQuarter[] = R"(
content { Any(QuarterDefinitionDTO) {
    definition_id: "quarter.test_01" width: 12 height: 10
    components { Any(CategoryDefinitionDTO) { category: $commercial } }
    components { Any(UpgradeComponentDefinitionDTO) { upgrade_definition_ids: "upgrade.market" } }
    $levels } }
)";

// Takes the place of $slots in every prestige level of the first quarter, so the same three
// buildings are found at each level. The first two slots can be automated, by a manager of level 1
// for 50 and by one of level 2 for 500. The third has no automation requirement, which covers the
// case of a missing one.
constexpr char FirstQuarterSlots[] = R"(
buildingSlotDefinitions {
    buildingSlot: BUILDING_SLOT_1 buildingDefinition Ref(BuildingDefinitionDTO, building.res_food_01)
    automationRequirementDefinition {
        manager_definition Ref(ManagerDefinitionDTO, manager.test_01) level: 1 cost { value: 50 } } }
buildingSlotDefinitions {
    buildingSlot: BUILDING_SLOT_2 buildingDefinition Ref(BuildingDefinitionDTO, building.res_shop_01)
    automationRequirementDefinition {
        manager_definition Ref(ManagerDefinitionDTO, manager.test_02) level: 2 cost { value: 500 } } }
buildingSlotDefinitions {
    buildingSlot: BUILDING_SLOT_3 buildingDefinition Ref(BuildingDefinitionDTO, building.res_hotel_01) }
)";

// Can only follow the first quarter, through requiredQuarter, and has another category. It has no
// upgrade component, so code that reads upgrades meets a quarter without them.
constexpr char SecondQuarter[] = R"(
content { Any(QuarterDefinitionDTO) {
    definition_id: "quarter.test_02" width: 8 height: 8 requiredQuarter Ref(QuarterDefinitionDTO, quarter.test_01)
    components { Any(CategoryDefinitionDTO) { category: $business } }
    $levels } }
)";

// A single slot without an automation requirement. Its building is also the one that SampleText()
// names for this quarter's quests.
constexpr char SecondQuarterSlots[] = R"(
buildingSlotDefinitions {
    buildingSlot: BUILDING_SLOT_1 buildingDefinition Ref(BuildingDefinitionDTO, building.biz_asset1_01) }
)";

/// $name is such as "test_01_0": the quarter and the prestige level.
constexpr char PrestigeLevel[] = R"(
prestigeDefinitions {
    definition_id: "prestige.$name" prestigeBuildingMultiplier: $multiplier
    components { Any(ProductionDefinitionDTO) { id: "production.default" inactive_production_duration: 3600 } }
    components { Any(ConstructionDefinitionDTO) {
        start { requirements { Any(LevelRequirementDTO) { min: $playerLevel } } resource_change { $cost } }
        finish { resource_change { resources { definition_id: "resource.XP" amount: 10 } } } } }
    $slots
    questline Ref(QuestlineDefinitionDTO, questline.$name)
    buildingMilestoneRewards Ref(BuildingMilestoneRewardListDTO, milestoneRewards.default)
    initialQuarterResources { resources { definition_id: "resource.SoftCurrency" idleAmount { value: 10 } } }
    quarterProductionDefinition Ref(QuarterProductionDefinitionDTO, cityIncome.$name) }
)";

// The amount is negative because a cost is written as a change of the player's resources. Level 0
// gets an empty text in its place, which leaves a valid, empty resource_change.
constexpr char PrestigeCost[] = R"(resources { definition_id: "resource.City" amount: -100 })";

// The entries that a prestige level refers to as cityIncome.$name and questline.$name; the ids
// here and in PrestigeLevel have to change together. Because $name holds both quarter and level,
// each level gets ids of its own, such as "quest.test_01_0_build". The finish requirement of 2
// completed quests equals the number of quests in the questline, so a third quest would no longer
// be needed to finish. At level 0 the income is 0.5 per second, which takes 10 seconds to reach
// the minimum harvest of 5.
constexpr char PrestigeLevelEntries[] = R"(
content { Any(QuarterProductionDefinitionDTO) {
    definition_id: "cityIncome.$name" generation_per_second: $income min_harvest_amount: 5
    produced_resource Ref(ResourceDefinitionDTO, resource.City) } }
content { Any(QuestlineDefinitionDTO) {
    id: "questline.$name"
    components { Any(QuestComponentDTO) {
        id: "quest.$name_build" slot: Slot1
        tasks { Any(HaveBuildingTaskAbsoluteDTO) {
            building_definition_id: "$building"
            quest_task { id: "task.$name_have" value { value: 1 }
                         resourceChanges { resources { definition_id: "resource.XP" amount: 5 } } } } }
        tasks { Any(UpgradeBuildingTaskAbsoluteDTO) {
            building_definition_id: "$building"
            quest_task { id: "task.$name_upgrade" value { value: 5 }
                         resourceChanges { resources { definition_id: "resource.manager_test_01" amount: 1 } } } } } } }
    components { Any(QuestComponentDTO) {
        id: "quest.$name_earn" slot: Slot2
        tasks { Any(GetResourceTaskRelativeDTO) {
            resource_definition_id: "resource.SoftCurrency"
            quest_task { id: "task.$name_earn" value { value: 20 }
                         resourceChanges { resources { definition_id: "resource.Special" amount: 10 } } } } }
        tasks { Any(GetDynamicResourceTaskRelativeDTO) {
            resource_definition_id: "resource.SoftCurrency"
            quest_task { id: "task.$name_earn_more" value { value: 100 } dynamicFactor: 30 } } } } }
    process {
        timeskip_definition_id: "timeskip.default"
        finish { requirements { Any(QuarterFinishRequirementDTO) { amountCompletedQuests: 2 } } resource_change {} } } } }
)";

/// Level L above 1 costs baseCost + costFactor × costExponent^L: for the food stall 9, 13, 21, 37 and so on.
constexpr char Buildings[] = R"(
content { Any(BuildingDefinitionDTO) {
    id: "building.res_food_01" assetId: "food_stall" buildingType: res_food
    constructionCost { value: 10 } baseCost { value: 5 } costFactor: 1 costExponent: 2
    incomeFactor: 1 cycleDuration { seconds: 2 }
    buildingMilestones { level: 3 factor: 2 } buildingMilestones { level: 5 factor: 2 }
    buildingMilestones { level: 10 factor: 3 } } }
content { Any(BuildingDefinitionDTO) {
    id: "building.res_shop_01" buildingType: res_shop
    constructionCost { value: 100 } baseCost { value: 50 } costFactor: 10 costExponent: 2
    incomeFactor: 5 cycleDuration { seconds: 10 }
    buildingMilestones { level: 5 factor: 2 } buildingMilestones { level: 10 factor: 2 } } }
content { Any(BuildingDefinitionDTO) {
    id: "building.res_hotel_01" buildingType: res_hotel
    constructionCost { value: 2 exp: 3 } baseCost { value: 1 exp: 3 } costFactor: 100 costExponent: 2
    incomeFactor: 50 cycleDuration { seconds: 60 }
    buildingMilestones { level: 10 factor: 2 } } }
content { Any(BuildingDefinitionDTO) {
    id: "building.biz_asset1_01" buildingType: biz_asset1
    constructionCost { value: 10 } baseCost { value: 10 } costFactor: 1 costExponent: 2
    incomeFactor: 2 cycleDuration { seconds: 5 }
    buildingMilestones { level: 5 factor: 2 } } }
content { Any(BuildingMilestoneRewardListDTO) {
    id: "milestoneRewards.default"
    milestoneRewards { index: 1 resourceChanges { resources { definition_id: "resource.Special" amount: 1 } } }
    milestoneRewards { index: 2 resourceChanges { resources { definition_id: "resource.Special" amount: 2 } } }
    milestoneRewards { index: 3 } } }
)";

// Each manager has a first level without costs and a second one that is paid for in cards: 2 cards
// and 10 of resource.Special for the first manager, 5 cards for the second. The first buffs income
// at both levels, by 2 and then 4, while the second changes from production speed to income, so
// the two levels differ in kind as well as in value. The sets at the end say what a buff applies
// to. Two of them are used elsewhere too: the pool in Properties targets the city set, and the
// market upgrade targets the first manager's set.
constexpr char Managers[] = R"(
content { Any(ManagerDefinitionDTO) {
    definition_id: "manager.test_01" rarity: COMMON buildingType: res_food
    buffTargetSet Ref(DefinitionSetDTO, set.buffTarget_manager_test_01)
    manager_levels {
        level: 1
        buff_definitions { definition_id: "buff.manager_01_1" buff_type: INCOME_AMOUNT
                           calculation_type: MULTIPLY_INDIVIDUALLY value: 2 } }
    manager_levels {
        level: 2
        buff_definitions { definition_id: "buff.manager_01_2" buff_type: INCOME_AMOUNT
                           calculation_type: MULTIPLY_INDIVIDUALLY value: 4 }
        costs { resources { definition_id: "resource.card_test_01" amount: -2 }
                resources { definition_id: "resource.Special" amount: -10 } } } } }
content { Any(ManagerDefinitionDTO) {
    definition_id: "manager.test_02" rarity: RARE buildingType: res_shop
    buffTargetSet Ref(DefinitionSetDTO, set.buffTarget_manager_test_02)
    manager_levels {
        level: 1
        buff_definitions { definition_id: "buff.manager_02_1" buff_type: PRODUCTION_SPEED
                           calculation_type: DIVIDE_INDIVIDUALLY value: 2 } }
    manager_levels {
        level: 2
        buff_definitions { definition_id: "buff.manager_02_2" buff_type: INCOME_AMOUNT
                           calculation_type: MULTIPLY_INDIVIDUALLY value: 3 }
        costs { resources { definition_id: "resource.card_test_02" amount: -5 } } } } }
content { Any(DefinitionSetDTO) {
    definition_id: "set.buffTarget_manager_test_01" references Ref(BuildingDefinitionDTO, building.res_food_01) } }
content { Any(DefinitionSetDTO) {
    definition_id: "set.buffTarget_manager_test_02" references Ref(BuildingDefinitionDTO, building.res_shop_01) } }
content { Any(DefinitionSetDTO) {
    definition_id: "set.buffTarget_city" references Ref(CityDefinitionDTO, city.default) } }
)";

// The pool names the house as its requirement, so the two structures have an order, and only the
// pool has a buff. Bought in full, the plot, house and pool cost 50 + 20 + 200 = 270 of
// resource.City and give 5 + 3 = 8 of resource.XP.
constexpr char Properties[] = R"(
content { Any(PropertyDefinitionDTO) {
    definition_id: "property.player_home" asset_id: "home_plot"
    resourceChanges { resources { definition_id: "resource.City" amount: -50 }
                      resources { definition_id: "resource.XP" amount: 5 } }
    structures { structureSlot: BUILDING_SLOT_1
                 structureDefinition Ref(StructureDefinitionDTO, structure.player_home_01) }
    structures { structureSlot: BUILDING_SLOT_2
                 structureDefinition Ref(StructureDefinitionDTO, structure.player_home_pool_01) } } }
content { Any(StructureDefinitionDTO) {
    definition_id: "structure.player_home_01"
    structure_levels {
        level: 1 asset_id: "house"
        resourceChanges { resources { definition_id: "resource.City" amount: -20 }
                          resources { definition_id: "resource.XP" amount: 3 } } } } }
content { Any(StructureDefinitionDTO) {
    definition_id: "structure.player_home_pool_01"
    structure_levels {
        level: 1 asset_id: "pool" requirements Ref(StructureDefinitionDTO, structure.player_home_01)
        resourceChanges { resources { definition_id: "resource.City" amount: -200 } }
        buffTargetSet Ref(DefinitionSetDTO, set.buffTarget_city)
        buff_definitions { definition_id: "buff.pool" buff_type: CITY_INCOME_AMOUNT
                           calculation_type: MULTIPLY_INDIVIDUALLY value: 2 } } } }
)";

// An upgrade is spread over several entries: the definition names its levels and its stats, and a
// stat names its buffs. The two processes have no level number, so their order matters: the first
// takes 60 seconds and costs nothing, the second takes 600 seconds and 30 of resource.City. The
// stats show three cases: level 1 is bare, level 2 adds a buff from minLevel 1, and level 3 has a
// higher minLevel of 5 and a level requirement of 3.
constexpr char Upgrades[] = R"(
content { Any(UpgradeDefinitionDTO) {
    definition_id: "upgrade.market" levels_definition_ids: "upgradeLevels.market"
    stats { stats_definition_id: "upgradeStat.income"
            target_resource_set_definition_id: "set.buffTarget_manager_test_01" } } }
content { Any(UpgradeStatsDefinitionDTO) {
    definition_id: "upgradeStat.income"
    stats { level: 1 }
    stats { level: 2 minLevel: 1 buff_definition_ids: "buff.market" }
    stats { level: 3 minLevel: 5 requirements { Any(LevelRequirementDTO) { min: 3 } } } } }
content { Any(UpgradeLevelsDefinitionDTO) {
    definition_id: "upgradeLevels.market"
    levels { process { duration { seconds: 60 } timeskip_definition_id: "timeskip.default" } }
    levels { process { duration { seconds: 600 } timeskip_definition_id: "timeskip.default"
                       start { resource_change { resources { definition_id: "resource.City" amount: -30 } } } } } } }
content { Any(BuffDefinitionDTO) {
    definition_id: "buff.market" buff_type: INCOME_AMOUNT calculation_type: ADD value: 5 order: 1 } }
)";

// A resource has no behaviour but its traits, so an id used in another section needs an entry with
// the fitting trait here or in ManagerResources. The free chest names itself as the next chest, so
// its chain has no end.
constexpr char Resources[] = R"(
content { Any(ResourceDefinitionDTO) { id: "resource.SoftCurrency" traits { Any(IdleResourceTraitDTO) {} } } }
content { Any(ResourceDefinitionDTO) { id: "resource.Premium" traits { Any(PremiumTraitDTO) {} } } }
content { Any(ResourceDefinitionDTO) { id: "resource.Special" traits { Any(NotSmallerZeroTraitDTO) {} } } }
content { Any(ResourceDefinitionDTO) {
    id: "resource.City"
    traits { Any(PrimaryResourceTraitDTO) {} }
    traits { Any(InstantBuyTraitDTO) {
        resource_change { resources { definition_id: "resource.Premium" amount: -1 } } } } } }
content { Any(ResourceDefinitionDTO) { id: "resource.XP" traits { Any(PlayerXpTraitDTO) {} } } }
content { Any(ResourceDefinitionDTO) { id: "resource.unlock_shop" traits { Any(UnlockFeatureTraitDTO) {} } } }
content { Any(ResourceDefinitionDTO) { id: "resource.unlock_quarters" traits { Any(UnlockFeatureTraitDTO) {} } } }
content { Any(ResourceDefinitionDTO) { id: "resource.unlock_prestiging" traits { Any(UnlockFeatureTraitDTO) {} } } }
content { Any(ResourceDefinitionDTO) {
    id: "resource.property_player_home"
    traits { Any(PropertyUnlockResourceTraitDTO) { property Ref(PropertyDefinitionDTO, property.player_home) } } } }
content { Any(ResourceDefinitionDTO) {
    id: "resource.chest_free"
    traits { Any(ChestTraitDTO) { type: "Free" asset_id: "chest_wood" } }
    traits { Any(TimerChestTraitDTO) { timeUntilOpen: 14400 } }
    traits { Any(ChestChainTraitDTO) { nextChest Ref(ResourceDefinitionDTO, resource.chest_free) } } } }
)";

// Filled in once per manager. For "test_01" it yields resource.manager_test_01, which a quest task
// gives as its reward, and resource.card_test_01, which the manager's second level costs. The name
// has to match the id in Managers.
constexpr char ManagerResources[] = R"(
content { Any(ResourceDefinitionDTO) {
    id: "resource.manager_$name"
    traits { Any(ManagerResourceTraitDTO) { type: UNLOCK manager Ref(ManagerDefinitionDTO, manager.$name) } } } }
content { Any(ResourceDefinitionDTO) {
    id: "resource.card_$name"
    traits { Any(ManagerResourceTraitDTO) { type: CARD manager Ref(ManagerDefinitionDTO, manager.$name) } } } }
)";

using Values = std::vector<std::pair<std::string, std::string>>;

// Replaces the placeholders one after another, in the order given, so a later pair also applies to
// text that an earlier one has put in. Matching is by plain text: "$name" is also replaced inside
// "$name_build", which becomes "test_01_0_build". For the same reason no placeholder may be the
// beginning of another. One that the text lacks changes nothing.
std::string Fill(std::string text, const Values& values)
{
    for (const auto& [placeholder, value] : values)
        text = Engine::Strings::ReplaceAll(text, placeholder, value);
    return text;
}

// Returns the text of one quarter, with its prestige levels nested inside, followed by the entries
// that those levels refer to. With five levels and two entries for each, that is 1 + 10 = 11
// content entries. The first building is the one that the quests ask for, and the player level is
// what each construction requires.
std::string Quarter(const char* quarter, const char* slots, const char* name, const char* firstBuilding,
                    int playerLevel)
{
    constexpr int PrestigeLevels = 5;
    std::string levels;
    std::string entries;
    for (int level = 0; level < PrestigeLevels; ++level) {
        // Level 0 of "test_01" gets the name "test_01_0", multiplier 1, income 0.5 and no cost;
        // level 4 gets "test_01_4", multiplier 5, income 2.5 and the cost of 100.
        const Values values{
            {"$name", fmt::format("{}_{}", name, level)},
            {"$slots", slots},
            {"$building", firstBuilding},
            {"$playerLevel", std::to_string(playerLevel)},
            {"$cost", level > 0 ? PrestigeCost : ""},
            {"$multiplier", std::to_string(level + 1)},
            {"$income", std::to_string((level + 1) * 0.5)},
        };
        levels += Fill(PrestigeLevel, values);
        // Kept apart from the levels, because these are content entries of the design and cannot
        // be nested in the quarter.
        entries += Fill(PrestigeLevelEntries, values);
    }
    // Both categories are offered to either quarter, and each template uses the one that it
    // contains. $levels is already filled in at this point, so its text brings no open
    // placeholders along.
    const Values values{
        {"$levels", levels},
        {"$commercial", std::to_string(COMMERCIAL_QUARTER)},
        {"$business", std::to_string(BUSINESS_QUARTER)},
    };
    return Fill(quarter, values) + entries;
}

// Joins the sections into one text. Settings also holds the checksum, the one field outside the
// content entries. The fixed sections are added as they stand, so a placeholder in them would
// stay: a bare one stops the parser, but one inside a quoted id is taken as an ordinary string.
std::string SampleText()
{
    std::string text = Settings;
    // The first quarter can be built from player level 1 and the second from level 2, so a new
    // player starts with one of them out of reach.
    text += Quarter(FirstQuarter, FirstQuarterSlots, "test_01", "building.res_food_01", 1);
    text += Quarter(SecondQuarter, SecondQuarterSlots, "test_02", "building.biz_asset1_01", 2);
    for (const char* section : {Buildings, Managers, Properties, Upgrades, Resources})
        text += section;
    for (const char* manager : {"test_01", "test_02"})
        text += Fill(ManagerResources, {{"$name", manager}});
    return text;
}

} // namespace

// Turns "Any(VoidResponse) {}" into "[type.googleapis.com/VoidResponse] {}", and
// "Ref(CityDefinitionDTO, city.default)" into a block with that type's URL and the id
// "city.default". NetworkTest's envelopes pass through here as well, so a change to the shorthand
// affects their texts too.
GameDesignResponse DesignFromText(const std::string& text)
{
    // The patterns are compiled on the first call and then kept. They are strict: a Ref needs
    // exactly one space after its comma, and a type name has no dots. What does not match stays as
    // it is and then fails to parse.
    static const std::regex any(R"(Any\((\w+)\))");
    static const std::regex reference(R"(Ref\((\w+), ([\w.]*)\))");
    std::string expanded = std::regex_replace(text, any, "[type.googleapis.com/$1]");
    expanded = std::regex_replace(expanded, reference, R"({ type: "type.googleapis.com/$1" definition_id: "$2" })");

    // Links the whole schema, in which the text format looks the types up.
    Zavrinto::Game::ProtobufValueTypes::FixEnums();
    GameDesignResponse design;
    // Fails on bad syntax, on an unknown field and on an Any type that is not linked in. The
    // parser writes the position to the log itself, in the expanded text and not in the shorthand.
    if (!google::protobuf::TextFormat::ParseFromString(expanded, &design))
        throw std::invalid_argument("The design text is malformed; the position is on standard error.");
    return design;
}

GameDesignResponse SampleDesign()
{
    // Parsed on the first call only, as the text is long and many tests need it. Returning by
    // value gives each caller a copy to change without affecting other tests.
    static const GameDesignResponse design = DesignFromText(SampleText());
    return design;
}

} // namespace Testing
