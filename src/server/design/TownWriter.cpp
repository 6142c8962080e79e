/*
 * Turns the quarter, building and manager tables into design content. Write goes through the
 * quarters in table order, and each quarter through its prestige levels, writing construction,
 * income and buildings before the quests that are planned from those buildings. Two members gather
 * state on the way: the managers handed out so far, which later quest plans take into account, and
 * the sets that buffs aim at. The sets are appended at the very end, when no writer can add to
 * them any more.
 */
#include "server/design/TownWriter.h"

#include "engine/core/Strings.h"
#include "game/design/BuildingSlotEnumExtensions.h"
#include "game/design/DesignIds.h"
#include "schema/building.pb.h"
#include "schema/category.pb.h"
#include "schema/city.pb.h"
#include "schema/construction.pb.h"
#include "schema/manager.pb.h"
#include "schema/player.pb.h"
#include "schema/production.pb.h"
#include "schema/quarter.pb.h"
#include "schema/questline.pb.h"

namespace Zavrinto::Server {

using namespace DesignWriter;

namespace {

// Prestige levels refer to the list by this id before WriteMilestoneRewards appends it, so both
// sides have to use the constant.
constexpr char MilestoneRewardsId[] = "milestoneRewards.default";
constexpr int QuarterTiles = 3;
constexpr double SecondsPerHour = 3600;
/// City income can be collected once this much time has paid.
constexpr double HarvestSeconds = 120;

/// Such as "test_01_p0".
std::string NameOf(const Json& quarter, int level)
{
    // Drops the part up to the first dot: "quarter.test_01" at level 0 gives "test_01_p0". An id
    // without a dot is kept whole, because npos + 1 wraps to 0.
    const std::string id = quarter.at("id");
    return fmt::format("{}_p{}", id.substr(id.find('.') + 1), level);
}

// Rounds to the nearest whole number, halves away from zero: 25 times 1.5 is 37.5 and gives 38.
std::int64_t Scaled(const Json& amount, const Json& factor)
{
    return std::llround(amount.get<double>() * factor.get<double>());
}

} // namespace

// The design is held by reference and has to outlive the writer. The tables are the writer's own,
// so the caller may pass temporaries.
TownWriter::TownWriter(GameDesignResponse& design, Json quarters, Json buildings, Json managers,
                       int prestigeUnlockLevel)
    : _design(design),
      _quarters(std::move(quarters)),
      _buildings(std::move(buildings)),
      _managers(std::move(managers)),
      _prestigeUnlockLevel(prestigeUnlockLevel)
{}

void TownWriter::Write()
{
    CityDefinitionDTO city;
    city.set_definition_id(Game::CityConstants::Default);
    *city.mutable_initialquarter() = Reference<QuarterDefinitionDTO>(_quarters.at("quarters").at(0).at("id"));
    Append(_design.mutable_content(), city);
    AddToSet("city", Reference<CityDefinitionDTO>(city.definition_id()));

    // Chains the quarters: each requires the one in the row before it. The first sees an empty id
    // and gets no requirement, so the row order is the unlock order.
    std::string previousId;
    for (const Json& quarter : _quarters.at("quarters")) {
        WriteQuarter(quarter, previousId);
        previousId = quarter.at("id");
    }
    WriteMilestoneRewards();
    for (const Json& manager : _managers.at("managers"))
        WriteManager(manager);
    // Quarters and buildings have filled the sets by now; appending a set earlier would lose later
    // members. The map iterates in key order, which keeps the content, and with it the checksum,
    // the same from run to run.
    for (const auto& [target, set] : _sets)
        Append(_design.mutable_content(), set);
}

void TownWriter::WriteQuarter(const Json& quarter, const std::string& previousId)
{
    QuarterDefinitionDTO dto;
    dto.set_definition_id(quarter.at("id"));
    dto.set_width(QuarterTiles);
    dto.set_height(QuarterTiles);
    if (!previousId.empty())
        *dto.mutable_requiredquarter() = Reference<QuarterDefinitionDTO>(previousId);

    const std::string categoryName = quarter.at("category");
    CategoryDefinitionDTO category;
    category.set_category(EnumNamed<QuarterCategoryEnumDTO>(categoryName));
    Append(dto.mutable_components(), category);
    // The set takes the part before the underscore in lower case, so "Abc_Def" lands in
    // "quarters_abc" together with the other categories that start with "Abc_". A name without an
    // underscore is used whole.
    AddToSet("quarters_" + Engine::Strings::ToLower(categoryName.substr(0, categoryName.find('_'))),
             Reference<QuarterDefinitionDTO>(dto.definition_id()));

    // Level 0 is the first build of the quarter, higher ones are its prestiges. They have to run
    // upwards, since level 0 may hand out managers that the later plans need to know of.
    for (int level = 0; level < std::ssize(_quarters.at("prestigeLevels")); ++level)
        *dto.add_prestigedefinitions() = WritePrestigeLevel(quarter, level);
    Append(_design.mutable_content(), dto);
}

QuarterPrestigeDefinitionDTO TownWriter::WritePrestigeLevel(const Json& quarter, int level)
{
    const std::string name = NameOf(quarter, level);
    QuarterPrestigeDefinitionDTO prestige;
    prestige.set_definition_id("prestige." + name);
    prestige.set_prestigebuildingmultiplier(Stage(level).at("buildingMultiplier"));
    *prestige.mutable_buildingmilestonerewards() = Reference<BuildingMilestoneRewardListDTO>(MilestoneRewardsId);

    ProductionDefinitionDTO offline;
    offline.set_id("production." + name);
    // Turns hours into seconds: 2 hours give 7200, and fractions of an hour count too.
    offline.set_inactive_production_duration(static_cast<int>(Scaled(quarter.at("offlineHours"), SecondsPerHour)));
    Append(prestige.mutable_components(), offline);
    WriteConstruction(prestige, quarter, level);
    WriteCityIncome(prestige, quarter, level);

    // Filled in slot order. The first building's cost becomes the initial SoftCurrency, so the
    // player starts with just the price of slot 0; a quarter without buildings makes at(0) throw.
    std::vector<PlannedBuilding> buildings;
    for (int slotIndex = 0; slotIndex < std::ssize(quarter.at("buildings")); ++slotIndex)
        buildings.push_back(WriteBuilding(prestige, quarter, level, slotIndex));
    *prestige.mutable_initialquarterresources() = Bundle({{"SoftCurrency", buildings.at(0).Cost}});

    // Grows with the quarter's player level: level 3 gives 10 coins. Above prestige level 0 the
    // questline's reward builds on it, so at prestige level 2 that is 100 Special and 10 Premium.
    const int coins = 4 + 2 * quarter.at("playerLevel").get<int>();
    // Prestiges aim for level 15 at least: a table value of 10 stays 10 at the first build and
    // becomes 15 later, while 20 stays 20.
    const int finalLevel = std::max(quarter.at("finalLevel").get<int>(), level > 0 ? 15 : 0);
    const bool isFirstBuild = level == 0;
    // Quests written out in the table count for the first build alone and leave OptionalTasks at
    // 0. Other plans are made up, and these unlock managers just at the first build.
    const QuestPlan plan = isFirstBuild && quarter.contains("quests")
                               ? QuestPlan{quarter.at("quests")}
                               : PlanQuests(buildings, finalLevel, coins, _ownedManagers, isFirstBuild);
    // Has to follow the planning and come before the next quarter, or a later plan would hand out
    // the same managers again. Written-out quests are counted as well.
    CollectUnlockedManagers(plan, _ownedManagers);
    WriteQuestline(_design, name, plan, buildings,
                   isFirstBuild ? quarter.at("reward") : Json{{"Special", 10 * coins}, {"Premium", 5 * level}});
    *prestige.mutable_questline() = Reference<QuestlineDefinitionDTO>("questline." + name);
    return prestige;
}

void TownWriter::WriteConstruction(QuarterPrestigeDefinitionDTO& prestige, const Json& quarter, int level) const
{
    const Json& stage = Stage(level);
    const int firstLevel = quarter.at("playerLevel");
    LevelRequirementDTO requirement;
    // The first build needs the quarter's own player level. A prestige needs at least the level
    // before prestiging unlocks, plus its extra: with playerLevel 5, unlock level 12 and 1 extra
    // level this is max(5, 11) + 1 = 12.
    requirement.set_min(level == 0 ? firstLevel
                                   : std::max(firstLevel, _prestigeUnlockLevel - 1) +
                                         stage.at("extraPlayerLevels").get<int>());

    // The start takes the scaled price and the finish pays out. XP grows with the stage's factor,
    // while the City funds are the same at each prestige level.
    ConstructionDefinitionDTO construction;
    Append(construction.mutable_start()->mutable_requirements(), requirement);
    *construction.mutable_start()->mutable_resource_change() =
        Bundle({{"City", -Scaled(quarter.at("renovationCost"), stage.at("costFactor"))}});
    *construction.mutable_finish()->mutable_resource_change() =
        Bundle({{"XP", Scaled(quarter.at("xp"), stage.at("xpFactor"))}, {"City", quarter.at("funds")}});
    Append(prestige.mutable_components(), construction);
}

void TownWriter::WriteCityIncome(QuarterPrestigeDefinitionDTO& prestige, const Json& quarter, int level)
{
    // A hair more than the hourly figure, which would otherwise be rounded down to one less.
    const double perSecond =
        (static_cast<double>(Scaled(quarter.at("fundsPerHour"), Stage(level).at("fundsFactor"))) + 1e-6) /
        SecondsPerHour;
    // The income is a definition of its own in the design; the prestige level just refers to it by
    // id.
    QuarterProductionDefinitionDTO income;
    income.set_definition_id("cityIncome." + NameOf(quarter, level));
    income.set_generation_per_second(perSecond);
    // The income of HarvestSeconds as a whole number: 90 an hour gives 3, and less than 15 an hour
    // rounds to 0.
    income.set_min_harvest_amount(std::llround(perSecond * HarvestSeconds));
    *income.mutable_produced_resource() = Reference<ResourceDefinitionDTO>(Game::ResourceConstants::City);
    Append(_design.mutable_content(), income);
    *prestige.mutable_quarterproductiondefinition() = Reference<QuarterProductionDefinitionDTO>(income.definition_id());
}

PlannedBuilding TownWriter::WriteBuilding(QuarterPrestigeDefinitionDTO& prestige, const Json& quarter, int level,
                                          int slotIndex)
{
    const auto rule = [this](const char* key) { return _buildings.at(key).get<double>(); };
    const std::string type = quarter.at("buildings").at(slotIndex);
    // Prices rise by a constant factor per slot, and slot 0 has none, as a power of 0 is 1. With
    // firstCost 100, multiplier 2 and step 10, slot 2 costs 100 * 2 * 100 = 20000.
    const double cost = rule("firstCost") * Stage(level).at("buildingMultiplier").get<double>() *
                        std::pow(rule("costStepPerSlot"), slotIndex);
    // The seconds in which one level earns the building's price.
    const double payback = rule("firstPaybackSeconds") * Stage(level).at("paybackFactor").get<double>() *
                           std::pow(quarter.at("paybackStep").get<double>(), slotIndex);

    BuildingDefinitionDTO building;
    // The id is made of type, quarter and level, so a type may appear just once in a quarter.
    building.set_id(fmt::format("building.{}_{}", type, NameOf(quarter, level)));
    building.set_assetid(type);
    building.set_buildingtype(EnumNamed<BuildingType>(type));
    *building.mutable_constructioncost() = IdleAmount(cost);
    *building.mutable_basecost() = IdleAmount(0);
    building.set_costfactor(static_cast<float>(cost * rule("upgradeCostShare")));
    building.set_costexponent(static_cast<float>(rule("upgradeCostGrowth")));
    // Income per second that follows from price and payback: a cost of 20000 and a payback of 400
    // seconds give 50. The payback must not be 0.
    building.set_incomefactor(static_cast<float>(cost / payback));
    // Indexed by slot, so the table needs an entry for each slot that a quarter fills.
    building.mutable_cycleduration()->set_seconds(_buildings.at("cycleSeconds").at(slotIndex));
    for (const Json& row : _buildings.at("milestones")) {
        BuildingMilestoneDTO& milestone = *building.add_buildingmilestones();
        milestone.set_level(row.at(0));
        milestone.set_factor(row.at(1));
    }
    Append(_design.mutable_content(), building);

    const Json& managers = _managers.at("managers");
    // Where several managers name the same building, the first row wins and becomes the one that
    // automates it.
    const auto manager = std::ranges::find_if(managers, [&](const Json& each) { return each.at("building") == type; });
    if (manager == managers.end())
        throw std::invalid_argument("No manager runs \"" + type + "\".");
    // The cost goes back to the caller for the quest planning. The manager's set gains this
    // building at each prestige level and in each quarter, so one buff target covers them all.
    const PlannedBuilding planned{building.id(), manager->at("name"), cost};
    AddToSet("manager_" + planned.Manager, Reference<BuildingDefinitionDTO>(planned.Id));

    BuildingSlotDefinitionDTO& slot = *prestige.add_buildingslotdefinitions();
    slot.set_buildingslot(Game::BuildingSlotEnumExtensions::FromInt(slotIndex));
    *slot.mutable_buildingdefinition() = Reference<BuildingDefinitionDTO>(planned.Id);
    AutomationRequirementDefinitionDTO& automation = *slot.mutable_automationrequirementdefinition();
    *automation.mutable_manager_definition() = Reference<ManagerDefinitionDTO>("manager." + planned.Manager);
    *automation.mutable_cost() = IdleAmount(cost * rule("automationCostFactor"));
    automation.set_level(1);
    return planned;
}

void TownWriter::WriteMilestoneRewards()
{
    BuildingMilestoneRewardListDTO list;
    list.set_id(MilestoneRewardsId);
    // One reward for each milestone of each slot, so 10 milestones would make 10 * SlotCount
    // rewards.
    const auto total = std::ssize(_buildings.at("milestones")) * Game::BuildingSlotEnumExtensions::SlotCount;
    // Counts from 1. The integer division adds a coin with every fourth reward: with 5 coins per
    // milestone, rewards 1 to 3 give 5 and rewards 4 to 7 give 6.
    for (int index = 1; index <= total; ++index) {
        BuildingMilestoneRewardDTO& reward = *list.add_milestonerewards();
        reward.set_index(index);
        *reward.mutable_resourcechanges() =
            Bundle({{"Special", _buildings.at("coinsPerMilestone").get<int>() + index / 4}});
    }
    Append(_design.mutable_content(), list);
}

void TownWriter::WriteManager(const Json& manager)
{
    const std::string name = manager.at("name");
    // Also the name of the column in "levels" that holds the buff's values. "speed" divides by the
    // value; another name is taken as income and multiplies.
    const std::string boosts = manager.at("boosts");
    ManagerDefinitionDTO dto;
    dto.set_definition_id("manager." + name);
    dto.set_rarity(EnumNamed<RarityEnum>(manager.at("rarity")));
    dto.set_buildingtype(EnumNamed<BuildingType>(manager.at("building")));
    *dto.mutable_bufftargetset() = Reference<DefinitionSetDTO>("set.buffTarget_manager_" + name);
    for (const Json& row : _managers.at("levels")) {
        ManagerLevelDefinitionDTO& level = *dto.add_manager_levels();
        // The entry is already added, so the size is its level, counted from 1.
        level.set_level(dto.manager_levels_size());
        *level.mutable_costs() =
            Bundle({{"card_" + name, -row.at("cards").get<int>()}, {"Special", -row.at("coins").get<int>()}});
        BuffDefinitionDTO& buff = *level.add_buff_definitions();
        buff.set_definition_id(fmt::format("buff.manager_{}_{}", name, level.level()));
        buff.set_buff_type(boosts == "speed" ? PRODUCTION_SPEED : INCOME_AMOUNT);
        buff.set_calculation_type(boosts == "speed" ? DIVIDE_INDIVIDUALLY : MULTIPLY_INDIVIDUALLY);
        buff.set_value(row.at(boosts));
    }
    Append(_design.mutable_content(), dto);

    // Each manager gets two resources: the card that level costs and chests count in, and the one
    // that unlocks the manager. The ids carry the full "resource." prefix because WriteResource
    // isn't involved here.
    for (const auto& [prefix, type] : {std::pair{"resource.card_", CARD}, {"resource.manager_", UNLOCK}}) {
        ManagerResourceTraitDTO trait;
        trait.set_type(type);
        *trait.mutable_manager() = Reference<ManagerDefinitionDTO>(dto.definition_id());
        ResourceDefinitionDTO resource;
        resource.set_id(prefix + name);
        Append(resource.mutable_traits(), trait);
        Append(_design.mutable_content(), resource);
    }
}

void TownWriter::AddToSet(const std::string& target, DefinitionReferenceDTO member)
{
    // Creates the set on first use. Setting the id again on later calls changes nothing, as it
    // follows from the target.
    DefinitionSetDTO& set = _sets[target];
    set.set_definition_id("set.buffTarget_" + target);
    *set.add_references() = std::move(member);
}

} // namespace Zavrinto::Server
