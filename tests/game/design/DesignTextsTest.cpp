/*
 * Checks the texts that resources, rewards and quest tasks produce from the design and a small set
 * of translations. The fixture loads those translations into the shared localization service and
 * parses the sample design into a model. Tests then make single tasks from protobuf text, parse
 * them with the same parser and compare the finished sentences. The last tests cover lookups that
 * find nothing, where a fallback text, and in some cases a logged error, is expected.
 */
#include "game/design/GameDefinitionParserService.h"
#include "game/design/LocaHelper.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "schema/gamedesign-enums.pb.h"
#include "tests/game/support/SampleDesign.h"
#include "tests/zavcore/support/CoreTest.h"
#include "zavcore/localization/ILocalisationLoader.h"
#include "zavcore/localization/LocalizationService.h"

namespace Zavrinto::Game {

namespace {

using Modules::IdleNumber;

// Serves the same few texts whatever locale is asked for, so results don't depend on real
// translation files.
struct FewTexts : Core::ILocalisationLoader {
    Core::LocalizationDataPtr LoadLocalisationData(Core::Locale) override
    {
        // The full and short building names differ on purpose of comparison: "Food Stall" or
        // "Stall" in a result tells which key was used. Keys left out here are what the fallback
        // tests rely on.
        return std::make_shared<Core::LocalizationDataCollection>(Core::LocalizationDataCollection::Parse(R"(
Base.BuildingNames.ResFood = Food Stall
Base.BuildingNamesShort.ResFood = Stall
Base.ManagerNames.manager.test_01 = Ada
Base.Lootbox.gold = Golden Box
Base.ResourceNames.resource.Cards = {0} cards
Base.ResourceNames.resource.SoftCurrency = coins
Base.ResourceDescriptions.resource.Cards = {0} runs the {1}
Base.QuestTaskShortDescriptions.AchieveBuildingsMilestoneTaskAbsolute = Milestone {0} in {1} buildings
Base.QuestTaskShortDescriptions.GetDynamicResourceTaskRelative = Earn {0} {1}
Base.QuestTaskShortDescriptions.HaveBuildingTaskAbsolute = Build {0}
Base.QuestTaskShortDescriptions.RenovateBuildingTaskAbsolute = Renovate {0}
Base.QuestTaskShortDescriptions.UpgradeManagerTaskAbsolute = {0} to level {1}
Base.QuestTaskInfo.BuildBuilding = Tap to build the {0}
Base.QuestTaskInfo.RenovateBuilding = Tap to renovate the {0}
Base.QuestTaskInfo.HireManager = Hire {0}
Base.QuestTaskInfo.UpgradeSpecificManager = Train {0} of the {1}
Base.QuestTaskInfo.EarnSoftCurrency = Collect coins
Base.QuestTaskInfo.NoTaskInfo = No advice
)"));
    }
};

class DesignTexts : public Testing::CoreTest {
protected:
    DesignTexts()
    {
        constexpr Core::Locale English = Core::Locale::en_US;
        auto& texts = Core::LocalizationService::Instance();
        // The service is a shared instance, so it gets its locale list and loader here before the
        // switch to English and before a test asks for a text.
        texts.Init(English, std::make_shared<std::vector<Core::Locale>>(1, English), std::make_shared<FewTexts>());
        texts.Switch(English);
        parser.ParseContent(Testing::SampleDesign());
    }

    // Builds a one-entry design around the given type and fields and returns the parsed task. Its
    // target value is 3, which is the number seen in the expected sentences. The tests finish with
    // one task before making the next, since all of them carry the same id.
    const QuestTaskDefinition& Task(const char* type, const char* fields)
    {
        // Doubled braces come out of fmt as single ones; the two plain pairs take the type and the
        // fields.
        const auto design = Testing::DesignFromText(fmt::format(
            R"(content {{ Any({}) {{ {} quest_task {{ id: "task" value {{ value: 3 }} }} }} }})", type, fields));
        // at(0) throws if nothing was parsed, so a mistyped field can't lead to a read past the
        // end.
        return *parser.ParseAny<QuestTaskDefinition>(design.content()).at(0);
    }

    // The prestige level decides between building and renovating texts; 0 stands for a first
    // build.
    std::string Info(const QuestTaskDefinition& task, int prestigeLevel = 0) const
    {
        return task.GetTaskInfoText(*model.Get<QuarterDefinition>("quarter.test_01"), prestigeLevel);
    }

    GameDefinitionModel model;
    // Must stay below the model: members are initialized in order, and the parser is constructed
    // from the model.
    GameDefinitionParserService parser{model};
};

TEST_F(DesignTexts, AManagersResourcesAreNamedAfterTheManager)
{
    const auto& card = *model.Get<ResourceDefinition>("resource.card_test_01");
    const auto& unlock = *model.Get<ResourceDefinition>("resource.manager_test_01");
    EXPECT_EQ(card.LocalizedName(), "Ada cards");
    EXPECT_EQ(unlock.LocalizedName(), "Ada");
    EXPECT_EQ(LocaHelper::GetResourceDescription(card), "Ada runs the Food Stall");
    // There is no description text for the unlock resource, and the result is empty rather than a
    // placeholder.
    EXPECT_EQ(LocaHelper::GetResourceDescription(unlock), "");

    ResourceChangesVO reward{.Resources = {ResourceVO::Of(card, 2)}};
    EXPECT_EQ(LocaHelper::GetResourceChangesName(reward), "Ada cards");
    // An asset id takes precedence over the name of the contained resource.
    reward.AssetId = "gold";
    EXPECT_EQ(LocaHelper::GetResourceChangesName(reward), "Golden Box");
}

TEST_F(DesignTexts, TasksDescribeThemselves)
{
    const auto& build = Task("HaveBuildingTaskAbsoluteDTO", R"(building_definition_id: "building.res_food_01")");
    // Descriptions use the short building name, while the info texts below use the full one.
    EXPECT_EQ(build.GetDescription(), "Build Stall");
    EXPECT_EQ(build.GetPrestigeDescription(), "Renovate Stall");
    EXPECT_EQ(Info(build, 0), "Tap to build the Food Stall");
    EXPECT_EQ(Info(build, 1), "Tap to renovate the Food Stall");

    const auto& earn = Task("GetDynamicResourceTaskRelativeDTO", R"(resource_definition_id: "resource.SoftCurrency")");
    EXPECT_EQ(earn.GetDescription(), "Earn 3 coins");
    // A passed amount replaces the task's own 3 and is shortened, so 2500 reads 2.5K.
    EXPECT_EQ(earn.GetPrestigeDescription(IdleNumber(2500)), "Earn 2.5K coins");
    EXPECT_EQ(Info(earn), "Collect coins");

    const auto& train = Task("UpgradeManagerTaskAbsoluteDTO", R"(manager_definition_id: "manager.test_01")");
    EXPECT_EQ(train.GetDescription(), "Ada to level 3");
    // The task names just the manager; the building in the sentence is found from the manager.
    EXPECT_EQ(Info(train), "Train Ada of the Food Stall");

    EXPECT_EQ(Task("AchieveBuildingsMilestoneTaskAbsoluteDTO", "target_milestone: 2").GetDescription(),
              "Milestone 2 in 3 buildings");
    EXPECT_EQ(Info(Task("AutomateBuildingTaskAbsoluteDTO", R"(building_definition_id: "building.res_food_01")")),
              "Hire Ada");
}

TEST_F(DesignTexts, TheManagerToHireIsFoundByTheTasksOwnBuilding)
{
    const auto& quarter = *model.Get<QuarterDefinition>("quarter.test_01");
    // GetOrCreate gives write access to the definition that the quarter already refers to, so the
    // slot added below is seen by the lookup.
    auto& level = *model.GetOrCreate<QuarterPrestigeDefinition>(quarter.QuarterPrestigeDefinitions.at(0)->DefinitionId);
    auto& unnumbered = model.CreateUnkeyed<BuildingSlotDefinition>();
    // Copies the stall's slot first and clears its number afterwards; the other order would
    // overwrite the cleared number. A search by the default slot number would now find this copy
    // and answer Ada for a building that has no slot.
    unnumbered = *level.GetBuildingSlotDefinition(level.GetSlot("building.res_food_01"));
    unnumbered.BuildingSlot = PROTO_DEFAULT_BUILDINGSLOTENUM;
    level.BuildingSlotDefinitions.push_back(&unnumbered);

    EXPECT_EQ(Info(Task("AutomateBuildingTaskAbsoluteDTO", R"(building_definition_id: "building.biz_asset1_01")")),
              "Hire UNKNOWN")
        << "a building in no slot";
    EXPECT_EQ(Info(Task("AutomateBuildingTaskAbsoluteDTO", R"(building_definition_id: "building.res_food_01")")),
              "Hire Ada");
}

TEST_F(DesignTexts, AQuarterWithoutACategorySaysSoAndHasNone)
{
    const auto& market = *model.Get<QuarterDefinition>("quarter.test_01");
    EXPECT_TRUE(market.HasCategory(COMMERCIAL_QUARTER));
    EXPECT_FALSE(market.HasCategory(BUSINESS_QUARTER));
    EXPECT_EQ(market.GetCategory(), COMMERCIAL_QUARTER);

    // Creating by id alone leaves the category unset. Asking for the default category must then be
    // false, although an unset enum reads as that same value.
    const auto& unsent = *model.GetOrCreate<QuarterDefinition>("quarter.never_sent");
    EXPECT_FALSE(unsent.HasCategory(PROTO_DEFAULT_QUARTERCATEGORYENUMDTO));
    EXPECT_TRUE(TakeError("Quarter without category: quarter.never_sent"));
}

TEST_F(DesignTexts, WhatHasNoTextFallsBack)
{
    // A building without a manager to name gives UNKNOWN inside the normal sentence.
    EXPECT_EQ(Info(Task("AutomateBuildingTaskAbsoluteDTO", R"(building_definition_id: "building.res_hotel_01")")),
              "Hire UNKNOWN");

    EXPECT_EQ(Info(Task("SpendResourceTaskRelativeDTO", R"(resource_definition_id: "resource.SoftCurrency")")),
              "No advice");
    EXPECT_TRUE(TakeError("Unknown info text for SpendResourceTaskRelativeDefinition with resource.SoftCurrency"));

    // The table has a name for this building, but this general lookup doesn't use it and falls
    // back to the id.
    EXPECT_EQ(LocaHelper::GetNameByGameDefinition(*model.Get<BuildingDefinition>("building.res_food_01")),
              "N/A building.res_food_01");
    EXPECT_TRUE(TakeError("Name not available"));
    EXPECT_EQ(LocaHelper::GetRarityName(PROTO_DEFAULT_RARITYENUM), "");
    EXPECT_TRUE(TakeError("unknown rarity"));
}

} // namespace

} // namespace Zavrinto::Game
