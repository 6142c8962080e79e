/*
 * Parses design entries, from the sample design or written inline as protobuf text, into a
 * GameDefinitionModel and checks the linked definitions that come out. Entries refer to one
 * another by class and id, so many checks compare pointers to prove that two paths lead to the
 * same object. The fixture keeps one model per test, which lets later parses refresh earlier
 * results, and collects logged errors. Data problems show up in three ways here: silently dropped,
 * logged, or thrown as DesignDataError.
 */
#include "game/design/DesignDataError.h"
#include "game/design/GameDefinitionParserService.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/design/definitions/BuffDefinition.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/CityDefinition.h"
#include "game/design/definitions/DefinitionSet.h"
#include "game/design/definitions/GameConfigDefinition.h"
#include "game/design/definitions/GuildDefinitions.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/PlayerLevelDefinition.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/QuarterComponents.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/design/definitions/RecipeDefinition.h"
#include "game/design/definitions/Requirements.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/design/definitions/StructureDefinition.h"
#include "game/design/definitions/TimeskipConstantsDefinition.h"
#include "game/design/definitions/UpgradeDefinition.h"
#include "schema/gamedesign-enums.pb.h"
#include "schema/resource.pb.h"
#include "tests/game/support/SampleDesign.h"

#include <future>
#include <gmock/gmock.h>

namespace Zavrinto::Game {
namespace {

using Engine::TimeSpan;
using Modules::IdleNumber;
using namespace testing;

/// Runs without an engine, as the server does.
class DefinitionParsing : public Test {
protected:
    // Runs after the test body, so a logged error that nobody expected fails the test. A test that
    // provokes errors must empty the list, as the ones below do with std::exchange.
    ~DefinitionParsing() override { EXPECT_THAT(errors, IsEmpty()); }

    // A new parser is made for each call, so whatever carries over from one Parse to the next
    // lives in the model.
    void Parse(const GameDesignResponse& design) { GameDefinitionParserService(model).ParseContent(design); }
    void Parse(const std::string& text) { Parse(Testing::DesignFromText(text)); }

    // Throws with the id in the message instead of returning null, so a missing definition ends
    // the test and names itself.
    template <class T>
    const T& Get(std::string_view id) const
    {
        if (const T* definition = model.Get<T>(id))
            return *definition;
        throw std::out_of_range(std::string(id));
    }

    // Builds the expected value from the definition in the model, so the resource must have been
    // parsed or created before this is called.
    ResourceVO Amount(std::string_view id, int amount) const
    {
        return ResourceVO::Of(Get<ResourceDefinition>(id), amount);
    }

    // Declared before the model because the model's log writes into it: it is constructed first
    // and destroyed last.
    std::vector<std::string> errors;
    GameDefinitionModel model{DesignLog([this](const std::string& error) { errors.push_back(error); })};
};

/// The parameter says whether the entries come in reverse.
class SampleDesignParsing : public DefinitionParsing, public WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        GameDesignResponse design = Testing::SampleDesign();
        // Reversing the entries turns references to earlier entries into references to later ones.
        // The results must be the same, so linking may not depend on a definition arriving before
        // it is mentioned.
        if (GetParam())
            std::reverse(design.mutable_content()->begin(), design.mutable_content()->end());
        Parse(design);
    }
};

// Bool() runs the tests of this suite twice, once with the entries as given and once reversed.
INSTANTIATE_TEST_SUITE_P(InAnyOrder, SampleDesignParsing, Bool());

TEST_P(SampleDesignParsing, LeadsFromTheCityToItsBuildingsAndQuests)
{
    const QuarterDefinition& quarter = *Get<CityDefinition>("city.default").InitialQuarter;
    EXPECT_EQ(std::pair(quarter.Width, quarter.Height), std::pair(12, 10));
    EXPECT_EQ(quarter.GetCategory(), COMMERCIAL_QUARTER);
    EXPECT_EQ(quarter.RequiredQuarter, nullptr);
    // Compares addresses: the required quarter is the very object that the city names as its
    // initial one.
    EXPECT_EQ(Get<QuarterDefinition>("quarter.test_02").RequiredQuarter, &quarter);

    const QuarterPrestigeDefinition& level = *quarter.QuarterPrestigeDefinitions.at(1);
    EXPECT_EQ(level.AssetId(), "prestige.test_01_1");
    EXPECT_EQ(level.GetProductionDefinition()->InactiveProductionDuration, 3600);
    EXPECT_EQ(level.QuarterProductionDefinition->GenerationPerHour(), 3600);
    EXPECT_EQ(level.InitialQuarterResources.IdleResources.at(0).Amount, IdleNumber(10));
    EXPECT_TRUE(level.InitialQuarterResources.IdleResources.at(0).Definition->HasTrait<IdleResourceTrait>());
    const auto& construction = *level.GetComponent<ConstructionDefinition>();
    // Costs are negative changes and rewards positive ones, so building takes 100 City at the
    // start and gives 10 XP at the finish.
    EXPECT_THAT(construction.Start.GetAllNegativeResourceChanges(), ElementsAre(Amount("resource.City", -100)));
    EXPECT_THAT(construction.Finish.GetAllPositiveResourceChanges(), ElementsAre(Amount("resource.XP", 10)));
    EXPECT_EQ(construction.Start.GetRequirement<LevelRequirement>()->Min, 1);

    EXPECT_EQ(level.GetSlot("building.res_shop_01"), BUILDING_SLOT_2);
    // A building that has no slot in this level gives the enum's default value, not an exception,
    // so callers have to compare against it.
    EXPECT_EQ(level.GetSlot("building.biz_asset1_01"), PROTO_DEFAULT_BUILDINGSLOTENUM);
    EXPECT_FALSE(level.GetBuildingSlotDefinition(BUILDING_SLOT_3)->IsAutomatable());
    const auto& automation = *level.GetBuildingSlotDefinition(BUILDING_SLOT_2)->AutomationRequirementDefinition;
    EXPECT_EQ(automation.ManagerDefinition->Rarity, RARE);
    EXPECT_EQ(automation.Level, 2);
    EXPECT_EQ(automation.Cost, IdleNumber(500));
    const auto& rewards = level.BuildingMilestoneRewardListDefinition->MilestoneRewards;
    EXPECT_EQ(rewards.at(1).ResourceChangesVO->GetResource("resource.Special"), Amount("resource.Special", 2));
    // A milestone may come without a reward, so ResourceChangesVO has to be tested before it is
    // dereferenced, as it is for the first one above.
    EXPECT_FALSE(rewards.at(2).ResourceChangesVO);

    EXPECT_EQ(level.GetRequiredQuestsAmountForCompletion(), 2);
    const auto& upgrade = Get<UpgradeBuildingTaskAbsoluteDefinition>("task.test_01_1_upgrade");
    // The task reached through the questline and the one looked up by id must be the same object,
    // since ContainsQuestTask is asked about it below.
    EXPECT_EQ(level.QuestlineDefinition->Components.at(0)->QuestTaskDefinitions.at(1), &upgrade);
    EXPECT_EQ(upgrade.BuildingDefinition->AssetId(), "food_stall");
    EXPECT_EQ(upgrade.Value, IdleNumber(5));
    EXPECT_FALSE(upgrade.IsDynamic());
    EXPECT_TRUE(Get<GetDynamicResourceTaskRelativeDefinition>("task.test_01_1_earn_more").IsDynamic());
    EXPECT_TRUE(level.QuestlineDefinition->ContainsQuestTask(upgrade));
    EXPECT_FALSE(Get<QuestlineDefinition>("questline.test_01_0").ContainsQuestTask(upgrade));
}

TEST_P(SampleDesignParsing, LinksResourcesToManagersPropertiesAndChests)
{
    const auto& card = *Get<ResourceDefinition>("resource.card_test_01").GetTrait<ManagerResourceTrait>();
    EXPECT_EQ(card.Type, CARD);
    EXPECT_TRUE(card.Manager->BuffTargetSet->Contains(Get<BuildingDefinition>("building.res_food_01")));
    EXPECT_FALSE(card.Manager->BuffTargetSet->Contains(Get<BuildingDefinition>("building.res_shop_01")));
    const ManagerLevelDefinition& level = *card.Manager->ManagerLevels.at(2);
    // Both parts of the price are negative amounts: reaching level 2 takes two cards and ten
    // Special.
    EXPECT_THAT(level.Costs.Resources,
                ElementsAre(Amount("resource.card_test_01", -2), Amount("resource.Special", -10)));
    EXPECT_EQ(level.BuffDefinition.at(0)->CalculationType, BuffCalculationEnum::MULTIPLY_INDIVIDUALLY);
    EXPECT_EQ(level.BuffDefinition.at(0)->Value, 4);

    const auto& home =
        *Get<ResourceDefinition>("resource.property_player_home").GetTrait<PropertyUnlockResourceTrait>()->Property;
    const auto& pool = Get<StructureDefinition>("structure.player_home_pool_01");
    EXPECT_EQ(home.GetSlot(pool), BUILDING_SLOT_2);
    // A slot inside a property points back to that property. One that is parsed on its own has no
    // owner, as a later test shows.
    EXPECT_EQ(home.GetStructureSlotDefinition(BUILDING_SLOT_2)->PropertyDefinition, &home);
    // The pool's first level requires the structure in the home's first slot, and the requirement
    // is that definition itself, not a copy.
    EXPECT_THAT(pool.GetLevelDefinition(1).Requirements, ElementsAre(home.Structures.at(0)->StructureDefinition));
    EXPECT_EQ(pool.GetLevelDefinition(1).BuffDefinitions.at(0)->BuffType, CITY_INCOME_AMOUNT);
    // Asking for the changes of an upgrade to level 2 throws, so callers must know that the level
    // exists before they ask.
    EXPECT_THROW(pool.GetUpgradeResourceChanges(2), std::logic_error);

    const auto& chest = Get<ResourceDefinition>("resource.chest_free");
    EXPECT_EQ(chest.GetTrait<ChestTrait>()->ChestType, "Free");
    EXPECT_EQ(chest.GetTrait<TimerChestTrait>()->TimeUntilOpen, TimeSpan::FromHours(4));
    // This chest names itself as its successor, so code that follows NextChest cannot count on
    // reaching a null end.
    EXPECT_EQ(chest.GetTrait<ChainChestTrait>()->NextChest, &chest);
}

TEST_P(SampleDesignParsing, ReadsSettingsAndUpgrades)
{
    EXPECT_EQ(Get<GameConfigDefinition>("gameConfig.default").SurveyReward.Resources.at(0).ResourceDefinition,
              &Get<ResourceDefinition>("resource.Premium"));
    // The id is the level written as text, and Level holds the number read from it. Text that is
    // not a number is refused, as the case with "two" shows.
    EXPECT_EQ(Get<PlayerLevelDefinition>("2").Level, 2);
    EXPECT_EQ(Get<PlayerLevelDefinition>("2").Xp, 30);
    const auto& boost = Get<AdDefinition>("ads.ads_video_ad");
    EXPECT_EQ(boost.ToString(), "DefinitionId: ads.ads_video_ad, Placement: boost");
    // The ad names no resource, which reads as a null pointer and not as an error.
    EXPECT_EQ(std::tuple(boost.Resource, boost.Duration, boost.MaxTotalDuration), std::tuple(nullptr, 600, 1500));
    EXPECT_EQ(Get<RoleDefinition>("role.leader").LowerRank->LowerRank, &Get<RoleDefinition>("role.member"));

    const auto& upgrade =
        *Get<QuarterDefinition>("quarter.test_01").GetComponent<UpgradeComponentDefinition>()->Upgrades.at(0);
    EXPECT_EQ(upgrade.GetCost(2).Process->Duration, TimeSpan::FromMinutes(10));
    EXPECT_EQ(upgrade.GetCost(2).Process->Timeskip->Ranges.size(), 2u);
    // Level 0 has no cost, and asking for it throws instead of returning an empty one.
    EXPECT_THROW(upgrade.GetCost(0), std::out_of_range);
    EXPECT_EQ(upgrade.Stats.Keys().at(0)->GetLevel(2).Buffs.at(0)->Order, 1);
}

TEST_F(DefinitionParsing, RefreshesDefinitionsInPlaceAndLeavesNothingDangling)
{
    Parse(Testing::SampleDesign());
    // This reference and the milestone pointer are taken before two more parses. They stay usable
    // only because the model updates definitions in place and keeps the parts it replaces.
    const auto& stall = Get<BuildingDefinition>("building.res_food_01");
    const BuildingMilestoneDefinition* oldMilestone = stall.BuildingMilestones.at(0);

    Parse(Testing::SampleDesign());
    // Sends the stall alone with one new milestone. Its fields are replaced, while definitions
    // that are not mentioned stay as they were.
    Parse(R"(content { Any(BuildingDefinitionDTO) {
        id: "building.res_food_01" constructionCost { value: 7 } baseCost {} buildingMilestones { level: 8 } } })");

    EXPECT_EQ(stall.ConstructionCost, IdleNumber(7));
    EXPECT_EQ(stall.BuildingMilestones.size(), 1u);
    // The replaced milestone is no longer in the list but is still alive with its old level, so a
    // pointer held elsewhere does not dangle.
    EXPECT_EQ(oldMilestone->Level, 3);
    EXPECT_EQ(model.GetAll<BuildingDefinition>().size(), 4u);
    // The sample was parsed twice and there are still two ranges, not four: a list is replaced by
    // a new parse, not added to.
    EXPECT_EQ(Get<TimeskipConstantsDefinition>("timeskip.default").Ranges.size(), 2u);
}

TEST_F(DefinitionParsing, ARoleTakesThePermissionsAndLowerRankOfItsLastCopy)
{
    // Role a occurs twice, outside with KICK and b below it, and innermost with CHAT and nothing
    // below. The innermost copy is applied last, so it decides both fields and the chain does not
    // become a loop.
    Parse(R"(content { Any(RoleDefinitionDTO) {
        definition_id: "a" permission: "KICK"
        lower_rank { definition_id: "b" lower_rank { definition_id: "a" permission: "CHAT" } } } })");
    const auto& a = Get<RoleDefinition>("a");
    const auto& b = Get<RoleDefinition>("b");
    EXPECT_THAT(a.Permission, ElementsAre("CHAT"));
    EXPECT_EQ(a.LowerRank, nullptr);
    EXPECT_EQ(b.LowerRank, &a);

    // A role of its own after the chain that named it wins in turn.
    Parse(R"(content { Any(RoleDefinitionDTO) { definition_id: "b" lower_rank { definition_id: "a" } } }
             content { Any(RoleDefinitionDTO) { definition_id: "a" lower_rank { definition_id: "c" } } })");
    EXPECT_EQ(b.LowerRank, &a);
    EXPECT_EQ(a.LowerRank, &Get<RoleDefinition>("c"));
    // The last entry for a lists no permission, so CHAT from the earlier parse is cleared, not
    // merged.
    EXPECT_THAT(a.Permission, IsEmpty());
}

TEST_F(DefinitionParsing, KeepsClassesApartAndListsPlaceholdersInOrderOfMention)
{
    // The references name b, two classes that cannot be in a set, a, and b again. The unusable two
    // are skipped without an error, and b keeps its first place and is listed once.
    Parse(R"(content { Any(DefinitionSetDTO) {
        definition_id: "a"
        references Ref(ResourceDefinitionDTO, b) references Ref(NoSuchDTO, c) references Ref(CappingTraitDTO, d)
        references Ref(ResourceDefinitionDTO, a) references Ref(ResourceDefinitionDTO, b) } })");

    const auto& set = Get<DefinitionSet>("a");
    const auto& a = Get<ResourceDefinition>("a");
    const auto& b = Get<ResourceDefinition>("b");
    EXPECT_THAT(set.Definitions.Keys(), ElementsAre("b", "a"));
    EXPECT_THAT(model.GetAll<ResourceDefinition>(), ElementsAre(&b, &a));
    // Lookup by ids answers in the order asked, with null for an unknown id, so results line up
    // with the request.
    EXPECT_THAT(model.GetAll<ResourceDefinition>(std::array{"a", "c", "b"}), ElementsAre(&a, nullptr, &b));
    EXPECT_THAT(model.GetAll<CityDefinition>(), IsEmpty());
    // Both have the id "a", but one is a set and the other a resource.
    EXPECT_FALSE(SameDefinition(&set, &a));
}

TEST_F(DefinitionParsing, StepsSplitTheirChangesBySignAndDefinitionsCompareByClassAndId)
{
    const auto& gem = *model.GetOrCreate<ResourceDefinition>("gem");
    ProcessComponentDefinition step;
    // Of the amounts -5, 0 and 3, the first counts as a cost and the last as a reward. Zero
    // belongs to neither list.
    step.ResourceChanges.Resources = {ResourceVO::Of(gem, -5), ResourceVO::Of(gem, 0), ResourceVO::Of(gem, 3)};
    // Adds one idle resource left at its defaults, which must not turn up in either list below.
    step.ResourceChanges.IdleResources.resize(1);
    EXPECT_THAT(step.GetAllNegativeResourceChanges(), ElementsAre(Amount("gem", -5)));
    EXPECT_THAT(step.GetAllPositiveResourceChanges(), ElementsAre(Amount("gem", 3)));
    EXPECT_THAT(ProcessComponentDefinition().GetAllNegativeResourceChanges(), IsEmpty());
    EXPECT_FALSE(ProcessDefinition().HasChestAsReward());

    const auto& quarter = *model.GetOrCreate<QuarterDefinition>("quarter.test_02");
    // The same id under another class creates a second, separate definition.
    const auto& namesake = *model.GetOrCreate<DefinitionSet>("quarter.test_02");
    auto& targets = *model.GetOrCreate<DefinitionSet>("targets");
    targets.Definitions.insert_or_assign(DefinitionSet::Key(quarter), &quarter);
    EXPECT_EQ(quarter.ToString(), "DefinitionId: quarter.test_02");
    EXPECT_EQ(quarter.AssetId(), quarter.DefinitionId);
    EXPECT_TRUE(targets.Contains(namesake)) << "membership goes by id alone";
    EXPECT_FALSE(targets.Contains(gem));
    EXPECT_FALSE(quarter == namesake);
    // Two null pointers count as the same definition, but null never equals an existing one,
    // whichever side it is on.
    EXPECT_TRUE(SameDefinition(nullptr, nullptr));
    EXPECT_FALSE(SameDefinition(&quarter, nullptr) || SameDefinition(nullptr, &quarter));
    EXPECT_EQ(model.Get<DefinitionSet>("quarter.test_02"), &namesake);
    EXPECT_EQ(model.Get<GameDefinition>("quarter.test_02"), nullptr) << "found only under its own class";

    // A definition that was only mentioned exists as an empty placeholder. Its getters must answer
    // with defaults or null, because nothing has filled its fields.
    const auto& level = *model.GetOrCreate<QuarterPrestigeDefinition>("prestige.never_sent");
    EXPECT_EQ(std::tuple(level.GetSlot("building.any"), level.GetRequiredQuestsAmountForCompletion()),
              std::tuple(PROTO_DEFAULT_BUILDINGSLOTENUM, 0));
    EXPECT_EQ(level.GetBuildingSlotDefinition(BUILDING_SLOT_1), nullptr);
    EXPECT_EQ(level.GetProductionDefinition(), nullptr);
}

TEST_F(DefinitionParsing, DropsWhatItHasNoParserForAndReportsEmptyIds)
{
    // The byte \377 is not a valid protobuf message, but an unknown type is dropped before that
    // matters. The same byte under a known type is refused in a later test.
    Parse(R"(
        content { type_url: "type.googleapis.com/FromANewerServerDTO" value: "\377" }
        content { Any(PlayerStartupDefinitionDTO) {} }
        content { Any(ResourceDefinitionDTO) {
            id: "gem" traits { Any(CappingTraitDTO) {} } traits { Any(LevelRequirementDTO) {} }
            traits { Any(PremiumTraitDTO) {} } } })");
    // Of the three traits sent, one is kept. A level requirement is a known class but not a trait,
    // so it does not belong in this list.
    EXPECT_EQ(Get<ResourceDefinition>("gem").Traits.size(), 1u);
    EXPECT_THAT(errors, IsEmpty());

    // One report comes from the resource without an id, the other from the empty process, whose
    // Timeskip then stays null.
    Parse(R"(
        content { Any(ResourceDefinitionDTO) {} }
        content { Any(QuestlineDefinitionDTO) { id: "line" process {} } })");
    EXPECT_EQ(Get<QuestlineDefinition>("line").ProcessDefinition->Timeskip, nullptr);
    // Taking the errors out also empties the list, which the fixture's destructor checks.
    EXPECT_THAT(std::exchange(errors, {}), AllOf(SizeIs(2), Each(StartsWith("Empty definition id encountered!"))));
}

TEST_F(DefinitionParsing, DropsATraitThatCannotBeReadAndKeepsTheOthers)
{
    // Of wood's five traits, three are dropped: the purchase without a resource_change, the chest
    // with undecodable bytes and the empty chest chain. The premium trait and the purchase for 3
    // gems remain, in the order sent, and nothing is logged.
    Parse(R"(
        content { Any(ResourceDefinitionDTO) {
            id: "wood" traits { Any(InstantBuyTraitDTO) {} } traits { Any(PremiumTraitDTO) {} }
            traits { type_url: "type.googleapis.com/ChestTraitDTO" value: "\377" } traits { Any(ChestChainTraitDTO) {} }
            traits { Any(InstantBuyTraitDTO) { resource_change { resources { definition_id: "gem" amount: -3 } } } } } }
        content { Any(ResourceDefinitionDTO) { id: "gem" traits { Any(PremiumTraitDTO) {} } } })");

    const auto& wood = Get<ResourceDefinition>("wood");
    // Stops the test on a wrong count, since the next line indexes into the list.
    ASSERT_EQ(wood.Traits.size(), 2u);
    EXPECT_NE(dynamic_cast<const PremiumTrait*>(wood.Traits[0]), nullptr);
    // The price refers to gem before its own entry arrives, and still ends up pointing at the
    // finished definition.
    EXPECT_THAT(wood.GetTrait<InstantBuyTrait>()->Resources, ElementsAre(Amount("gem", -3)));
    EXPECT_TRUE(Get<ResourceDefinition>("gem").HasTrait<PremiumTrait>()) << "the parse goes on";
}

TEST_F(DefinitionParsing, ReadsAutomationRequirementsAndStructureSlotsSentOnTheirOwn)
{
    const GameDesignResponse design = Testing::DesignFromText(R"(
        content { Any(AutomationRequirementDefinitionDTO) {
            manager_definition Ref(ManagerDefinitionDTO, boss) level: 2 cost { value: 5 } } }
        content { Any(StructureSlotDTO) { structureDefinition Ref(StructureDefinitionDTO, pool) } })");
    Parse(design);
    // The manager is only mentioned as a reference, yet the model now holds a definition for it.
    EXPECT_THAT(model.GetAll<ManagerDefinition>(), ElementsAre(&Get<ManagerDefinition>("boss")));

    GameDefinitionParserService parser(model);
    // Neither message has an id to look it up by, so the test parses the entry again and uses the
    // returned pointer. The cast checks which class came back.
    const auto* requirement = dynamic_cast<const AutomationRequirementDefinition*>(parser.Parse(design.content(0)));
    ASSERT_NE(requirement, nullptr);
    EXPECT_EQ(std::tuple(requirement->ManagerDefinition, requirement->Level, requirement->Cost),
              std::tuple(&Get<ManagerDefinition>("boss"), 2, IdleNumber(5)));
    const auto* slot = dynamic_cast<const StructureSlotDefinition*>(parser.Parse(design.content(1)));
    ASSERT_NE(slot, nullptr);
    // No property surrounds this slot, so it has no owner to point back to.
    EXPECT_EQ(std::tuple(slot->StructureDefinition, slot->PropertyDefinition),
              std::tuple(&Get<StructureDefinition>("pool"), nullptr));
}

TEST_F(DefinitionParsing, ReadsRecipesAndTheirSlots)
{
    // The chain runs from farm through fields, field and crops to wheat, and from there to crate
    // and skip. Each is referred to before its own entry arrives.
    Parse(R"(
        content { Any(QuarterDefinitionDTO) { definition_id: "farm"
            components { Any(ProductiveComponentDefinitionDTO) {
                definition_id: "fields" slot_definition_id: "field" slots_number: 4 unlocked_slots_number: 1 } } } }
        content { Any(ProductionSlotDefinitionDTO) { definition_id: "field" recipes_definition_id: "crops" queue: 3 } }
        content { Any(DefinitionSetDTO) { definition_id: "crops" references Ref(RecipeDefinitionDTO, wheat) } }
        content { Any(RecipeDefinitionDTO) { definition_id: "wheat" unlock_process {}
            process { timeskip_definition_id: "skip"
                      finish { resource_change { resources { definition_id: "crate" amount: 5000000000 } } } } } }
        content { Any(ResourceDefinitionDTO) { id: "crate" traits { Any(ChestTraitDTO) {} } } }
        content { Any(TimeskipConstantsDefinitionDTO) {
            definition_id: "skip" resource { definition_id: "gem" } range { maxTime { nanos: 500000000 } } } })");

    const auto& fields = *Get<QuarterDefinition>("farm").GetComponent<ProductiveComponentDefinition>();
    const auto& wheat = Get<RecipeDefinition>("wheat");
    EXPECT_EQ(std::tuple(fields.SlotsNumber, fields.UnlockedSlotsNumber, fields.Slot->QueueSize), std::tuple(4, 1, 3));
    EXPECT_TRUE(fields.Slot->Productions->Contains(wheat));
    // An empty unlock process counts as none and is not reported, unlike the empty process of a
    // questline.
    EXPECT_EQ(wheat.UnlockProcessDefinition, nullptr);
    // The finish step gives crates, and crate carries a chest trait, which is what makes the
    // reward a chest.
    EXPECT_TRUE(wheat.ProcessDefinition->HasChestAsReward());
    // Five billion does not fit into 32 bits, so this fails if an amount is narrowed on the way.
    // The Amount helper takes an int and could not express it.
    EXPECT_EQ(wheat.ProcessDefinition->Finish.ResourceChanges.Resources.at(0).Amount, 5'000'000'000);
    // The time sent is 500000000 nanoseconds, half a second with no whole seconds, and it comes
    // out as unset.
    EXPECT_FALSE(wheat.ProcessDefinition->Timeskip->Ranges.at(0).MaxTime);
}

TEST_F(DefinitionParsing, ReportsAndDropsAnIdleAmountInAPrice)
{
    Parse(R"(content { Any(ResourceDefinitionDTO) { id: "wood" traits { Any(InstantBuyTraitDTO) {
        resource_change { resources { definition_id: "gem" amount: -2 idleAmount { value: 1 } } } } } } })");

    // The whole amount of -2 survives and only the idle part is dropped, with one report.
    EXPECT_THAT(Get<ResourceDefinition>("wood").GetTrait<InstantBuyTrait>()->Resources, ElementsAre(Amount("gem", -2)));
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("contains an idle number")));
}

TEST_F(DefinitionParsing, SaysWhatIsWrongWithUnusableData)
{
    // Pairs an entry with text that the exception must contain. Here the problem ends the parse
    // with a DesignDataError, while an unreadable trait inside a resource is merely dropped.
    const std::pair<const char*, const char*> cases[] = {
        {R"(Any(CityDefinitionDTO) { definition_id: "a" })", "initialQuarter"},
        {R"(Any(QuestlineDefinitionDTO) { id: "a" })", "process"},
        {R"(Any(HaveBuildingTaskAbsoluteDTO) {})", "quest_task"},
        {R"(Any(ProcessDefinitionDTO) { start {} })", "resource_change"},
        {R"(Any(ConstructionDefinitionDTO) { start { resource_change {} } })", "finish"},
        {R"(Any(PlayerLevelDefinitionDTO) { level: "two" rewards {} })", "'two' is not a number"},
        {R"(Any(ManagerDefinitionDTO) { definition_id: "a" buffTargetSet Ref(CityDefinitionDTO, b) })",
         "DefinitionSet"},
        {R"(Any(DefinitionSetDTO) { definition_id: "a" references Ref(ProcessDefinitionDTO, b) })", "has no id"},
        {R"(Any(PropertyDefinitionDTO) { definition_id: "a" resourceChanges {} structures {} })",
         "StructureDefinition"},
        {R"(type_url: "type.googleapis.com/CityDefinitionDTO" value: "\377")", "CityDefinitionDTO"},
        {R"(Any(StructureSlotDTO) {})", "StructureDefinition"},
        {R"(Any(AutomationRequirementDefinitionDTO) { manager_definition Ref(ManagerDefinitionDTO, a) })", "cost"},
    };
    for (const auto& [entry, complaint] : cases) {
        // Doubled braces are literal ones in fmt, so the entry is wrapped as content { ... }. The
        // cases share one model, so definitions created before a failure may still be there for
        // the next.
        const std::string text = fmt::format("content {{ {} }}", entry);
        EXPECT_THAT([&] { Parse(text); }, ThrowsMessage<DesignDataError>(HasSubstr(complaint))) << entry;
    }
}

TEST_F(DefinitionParsing, RefusesEndlessNesting)
{
    ResourceDefinitionDTO resource;
    resource.set_id("a");
    // Each round packs the resource so far and makes it the only trait of the next, giving 200
    // levels. Without clearing the traits after packing, the old ones would stay beside the packed
    // copy and the message would double in size every round.
    for (int depth = 0; depth < 200; ++depth) {
        const auto inner = Wire::Pack(resource);
        resource.clear_traits();
        *resource.add_traits() = inner;
    }
    // The refusal must reach the caller. If it were treated like an ordinary unreadable trait, the
    // innermost part would just vanish and the parse would succeed.
    EXPECT_THROW(GameDefinitionParserService(model).Parse(resource), DesignDataError);
}

TEST(ParseGameDesign, WorksOnAnotherThread)
{
    const auto onError = [](const std::string& error) { ADD_FAILURE() << error; };
    // The design and the callback are copied for the other thread, and get() waits for the model
    // and rethrows anything thrown there. An error reported by the callback fails the test.
    const auto model = std::async(std::launch::async, ParseGameDesign, Testing::SampleDesign(), onError).get();
    EXPECT_EQ(model->GetAll<QuarterPrestigeDefinition>().size(), 10u);
}

} // namespace
} // namespace Zavrinto::Game
