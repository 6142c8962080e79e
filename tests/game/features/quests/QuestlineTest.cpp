/*
 * Checks quest tasks from unlocking through counting and collecting to the end of their questline.
 * Unlock() publishes the message that opens the quarter's questline; game actions, grants and
 * earnings then move the progressions, which the tests read from the model or the data provider.
 * Collect() takes the task in a slot and brings up the next one there. Absolute tasks start from
 * the state of the game, relative ones from 0. Some tests use the sample design, others one that
 * holds every kind of task.
 */
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/building/BuildingMessages.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "game/features/building/UpgradeBuildingAction.h"
#include "game/features/managers/UpgradeManagerAction.h"
#include "game/features/production/AutomateProductionAction.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quests/CompleteQuestTaskAction.h"
#include "game/features/quests/CompleteQuestlineAction.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/quests/IQuestlineModel.h"
#include "game/features/quests/QuestlineMessages.h"
#include "game/features/quests/QuestlineService.h"
#include "game/features/quests/tasks/QuestTaskHandlerResolver.h"
#include "game/features/resources/IResourceChangesService.h"
#include "schema/gamedesign-enums.pb.h"
#include "schema/questline.pb.h"
#include "tests/game/support/EconomyTest.h"
#include "tests/game/support/SampleDesign.h"

namespace Zavrinto::Game {

namespace {

using Modules::IdleNumber;
using Counts = std::map<std::string, std::int64_t>;

/// Gives the first quarter one task of every kind, each in a quest of its own.
GameDesignResponse DesignWithEveryTask()
{
    const std::string stall = R"(building_definition_id: "building.res_food_01")";
    const std::string manager = R"(manager_definition_id: "manager.test_01")";
    const std::string coins = R"(resource_definition_id: "resource.SoftCurrency")";
    // Each row is a task id, its message type and the fields that say what it counts. The first
    // seven are absolute and the other six relative, though the type names alone tell them apart.
    // An empty subject means that no single building, manager or card is named.
    const std::array<std::string, 3> tasks[]{
        {"milestone", "AchieveBuildingMilestoneTaskAbsoluteDTO", stall},
        {"milestones", "AchieveBuildingsMilestoneTaskAbsoluteDTO", "target_milestone: 2"},
        {"automate", "AutomateBuildingTaskAbsoluteDTO", stall},
        {"have", "HaveBuildingTaskAbsoluteDTO", stall},
        {"level", "UpgradeBuildingTaskAbsoluteDTO", stall},
        {"levels", "UpgradeBuildingsTaskAbsoluteDTO", ""},
        {"managerLevel", "UpgradeManagerTaskAbsoluteDTO", manager},
        {"managerUpgrades", "UpgradeManagerTaskRelativeDTO", manager},
        {"anyManager", "UpgradeManagersTaskRelativeDTO", ""},
        {"get", "GetResourceTaskRelativeDTO", R"(resource_definition_id: "resource.Special")"},
        {"dynamic", "GetDynamicResourceTaskRelativeDTO", coins},
        {"spend", "SpendResourceTaskRelativeDTO", coins},
        {"cards", "GetManagerCardsTaskRelativeDTO", ""},
    };
    // Reuses the id of the first quarter's questline, so unlocking that quarter opens these tasks.
    // The quest without tasks checks that an empty one does no harm: the test still expects 13
    // progressions, one for each row.
    std::string text = R"(content { Any(QuestlineDefinitionDTO) { id: "questline.test_01_0"
        process { timeskip_definition_id: "timeskip.default" }
        components { Any(QuestComponentDTO) { id: "quest.empty" } })";
    for (const auto& [id, kind, subject] : tasks) {
        // Doubled braces come out of the format as single ones. The id goes in twice, for the
        // quest and for its task, so progress can be looked up by the short name.
        text += fmt::format(R"( components {{ Any(QuestComponentDTO) {{ id: "quest.{0}"
            tasks {{ Any({1}) {{ {2} quest_task {{ id: "{0}" value {{ value: 1 }} }} }} }} }} }})",
                            id, kind, subject);
    }
    GameDesignResponse design = Testing::SampleDesign();
    // Merging keeps the sample's buildings, managers and resources, which the new tasks refer to.
    // The two braces close the questline and its content entry, left open above.
    design.MergeFrom(Testing::DesignFromText(text + "} }"));
    return design;
}

struct Quests : Testing::EconomyTest {
    IQuestlineDataProvider& Data() { return DPL::QuestlineDataProvider(); }
    const QuestlineDefinition* Questline() { return Quarter->PrestigeDefinition().QuestlineDefinition; }
    void Unlock() { Hub().Publish(QuarterMessages::QuarterBuildMessage{.QuarterVO = Quarter}); }
    // Throws if the slot has no active task, so a test that expects an empty slot asks contains()
    // instead.
    TaskProgressionPtr Active(QuestSlotEnum slot) { return Data().GetActiveQuests(Questline()).at(slot); }
    void Collect(QuestSlotEnum slot)
    {
        Actions().CompleteQuestTaskAction->Execute({Questline(), Active(slot)->TaskDefinition});
    }

    // Pays in the first quarter's currency whichever quarter is passed, so a test can change the
    // quarter and nothing else. A negative amount stands for spending.
    void Earn(const QuarterPtr& quarter, int amount)
    {
        const IdleResourceVO coins{Quarter->IdleResource.Definition, IdleNumber(amount)};
        Get<IResourceChangesService>().HandleWithoutLootFeedback({.IdleResources = {coins}}, quarter);
    }

    /// Leaves out the tasks that stand at 0.
    Counts Progress()
    {
        Counts counts;
        for (const TaskProgressionPtr& progression : Get<IQuestlineModel>().GetAllTaskProgressions()) {
            // Because of this, a comparison with the whole map also proves that the tasks not
            // listed are at 0.
            if (progression->Progress != IdleNumber::Zero)
                counts[progression->TaskDefinition->DefinitionId] = progression->Progress.GetLong();
        }
        return counts;
    }
};

TEST_F(Quests, EveryKindCountsFromPlayAndAnAbsoluteOneStartsFromTheState)
{
    StartEconomy(DesignWithEveryTask());
    Unlock();
    ASSERT_EQ(Get<IQuestlineModel>().GetAllTaskProgressions().size(), 13u);
    EXPECT_EQ(Progress(), Counts());

    Earn(Quarter, 1000);
    ASSERT_EQ(Actions().PlaceBuildingAction->Execute({Quarter, Slot(1)}), "");
    ASSERT_EQ(Actions().PlaceBuildingAction->Execute({Quarter, Slot(2)}), "");
    // Both placements together cost 110. The stall alone gives level 1, while levels adds up both
    // buildings and gives 2.
    EXPECT_EQ(Progress(), (Counts{{"dynamic", 1000}, {"spend", 110}, {"have", 1}, {"level", 1}, {"levels", 2}}));

    // From level 1 to 5 passes two milestones at once, and pays 2 of the special currency.
    ASSERT_EQ(Actions().UpgradeBuildingAction->Execute({Quarter, Slot(1), 4, IdleNumber(80)}), "");
    // Unlocking a manager counts like an upgrade: with the real upgrade below, the first manager
    // comes to 2 and both managers together to 3. For the cards, 1 + 1 + 2 granted give 4.
    Grant("resource.manager_test_01", 1);
    Grant("resource.manager_test_02", 1);
    Grant("resource.card_test_01", 2);
    Grant("resource.Special", 8);
    ASSERT_EQ(Actions().UpgradeManagerAction->Execute({Definition<ManagerDefinition>("manager.test_01")}), "");
    ASSERT_EQ(Actions().AutomateProductionAction->Execute({Quarter, Slot(1)}), "");
    // Special currency is 8 granted plus 2 from the milestones. Spending is the 110 from before,
    // 80 for the levels and 50 for the manager and the automation together. Levels are the stall's
    // 5 and the other building's 1.
    EXPECT_EQ(Progress(), (Counts{{"milestone", 2},
                                  {"milestones", 1},
                                  {"automate", 1},
                                  {"have", 2},
                                  {"level", 5},
                                  {"levels", 6},
                                  {"managerLevel", 2},
                                  {"managerUpgrades", 2},
                                  {"anyManager", 3},
                                  {"get", 10},
                                  {"dynamic", 1000},
                                  {"spend", 240},
                                  {"cards", 4}}));

    SetIdleCurrency(5000);
    ASSERT_EQ(Actions().UpgradeBuildingAction->Execute({Quarter, Slot(1), 5, IdleNumber(2009)}), "");
    // This task counts buildings that have reached milestone 2, so passing a third one adds
    // nothing; the single building's own milestone count does go on to 3.
    EXPECT_EQ(Progress().at("milestones"), 1) << "the stall was past the second milestone already";

    Unlock();
    // Unlocking again starts everything over. The six relative tasks fall back to 0 and drop out
    // of the map, while the absolute ones are read from the state: the stall at level 10 and the
    // other building at 1 give 11.
    EXPECT_EQ(Progress(), (Counts{{"milestone", 3},
                                  {"milestones", 1},
                                  {"automate", 1},
                                  {"have", 1},
                                  {"level", 10},
                                  {"levels", 11},
                                  {"managerLevel", 2}}));
}

TEST_F(Quests, WhatHappensInAnotherQuarterDoesNotCount)
{
    StartEconomy(DesignWithEveryTask());
    Unlock();
    const auto other = std::make_shared<QuarterVO>(*Definition<QuarterDefinition>("quarter.test_02"));
    // Shares the currency, so that only the quarter itself can keep these earnings from counting.
    other->IdleResource = Quarter->IdleResource;
    // Recorded after the unlock, so messages from opening the questline cannot spoil the check for
    // none.
    const auto& updates = Record<QuestlineMessages::QuestTaskUpdatedMessage>();

    Earn(other, 500);
    Earn(other, -100);
    // Even the building is the stall the tasks ask for; only the prestige definition belongs to
    // the other quarter.
    Hub().Publish(BuildingMessages::BuildingLevelChangedMessage{.PrestigeDefinition = &other->PrestigeDefinition(),
                                                                .BuildingDefinition = Slot(1)->BuildingDefinition,
                                                                .LevelChange = 1});

    EXPECT_EQ(Progress(), Counts());
    EXPECT_TRUE(updates.empty());
}

TEST_F(Quests, AQuestlineIsCollectedTaskByTaskCompletedAndCleared)
{
    StartEconomy();
    Unlock();
    Actions().PlaceBuildingAction->Execute({Quarter, Slot(1)});
    const auto& updates = Record<QuestlineMessages::QuestTaskUpdatedMessage>();

    Collect(Slot1);
    EXPECT_EQ(updates.size(), 2u) << "the collected task and the next";
    const auto& request = Gateway().Requests.back().Body<CompleteQuestTaskRequest>();
    EXPECT_EQ(request.questline_id(), "questline.test_01_0");
    EXPECT_EQ(request.quest_task_id(), "task.test_01_0_have");
    EXPECT_EQ(Active(Slot1)->Progress, IdleNumber(1)) << "the stall's level";
    EXPECT_EQ(Data().GetQuestline(Questline())->State, OPEN);
    EXPECT_FALSE(Data().IsCurrentQuestlineCompletable());

    Collect(Slot1);
    EXPECT_FALSE(Data().GetActiveQuests(Questline()).contains(Slot1));
    EXPECT_EQ(Data().GetAmountCompletedQuests(*Quarter), 2);
    // Two tasks collected from the first slot are enough here; nothing has been collected from the
    // second.
    EXPECT_EQ(Data().GetQuestline(Questline())->State, COMPLETABLE);
    EXPECT_TRUE(Data().IsCurrentQuestlineCompletable());

    const auto& completions = Record<QuestlineMessages::QuestlineCompletedMessage>();
    Actions().CompleteQuestlineAction->Execute({Questline()});
    EXPECT_TRUE(Data().IsQuestlineCompleted(Questline()));
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(Gateway().Requests.back().Body<CompleteQuestlineRequest>().questline_id(), "questline.test_01_0");

    // Opens a second questline first, so the clearing below can be seen to take only the completed
    // quarter's progressions and to leave these two.
    Get<IQuestlineService>().UnlockQuestline(QuarterVO(*Definition<QuarterDefinition>("quarter.test_02")));
    Get<IQuarterService>().CompleteQuarter(Quarter, Now());
    EXPECT_EQ(Data().GetQuestline(Questline()), nullptr);
    EXPECT_EQ(Get<IQuestlineModel>().GetAllTaskProgressions().size(), 2u) << "the other quarter's";
}

TEST_F(Quests, ATaskAnnouncesOnceThatItHasReachedItsGoal)
{
    StartEconomy();
    const auto& completions = Record<QuestlineMessages::QuestTaskCompletedMessage>();
    const auto* have = Definition<HaveBuildingTaskAbsoluteDefinition>("task.test_01_0_have");
    // Plays the part of a server update: it hands the service a new progression and skips the
    // game's own counting.
    const auto push = [&](const QuestTaskDefinition* task, int progress) {
        Get<IQuestlineService>().UpdateQuestTaskProgression(std::make_shared<TaskProgressionVO>(
            TaskProgressionVO{.TaskDefinition = task, .Progress = IdleNumber(progress)}));
    };
    const auto announced = [&] {
        std::vector<std::string> ids;
        for (const auto& message : completions)
            ids.push_back(message.QuestlineTask->DefinitionId);
        return ids;
    };

    // Reached before this session.
    push(Definition<GetDynamicResourceTaskRelativeDefinition>("task.test_01_0_earn_more"), 1000);
    Unlock();
    SetIdleCurrency(1000);
    ASSERT_EQ(Actions().PlaceBuildingAction->Execute({Quarter, Slot(1)}), "");
    // The task pushed past its goal before the unlock is missing here, although recording had
    // already begun.
    EXPECT_EQ(announced(), std::vector<std::string>{"task.test_01_0_have"});

    // Falling back to 0 and returning to 1 crosses the goal a second time, and still nothing new
    // may be announced.
    push(have, 0); // the server's count, behind for a while
    push(have, 1);
    // The server counted what the client did not.
    push(Definition<GetResourceTaskRelativeDefinition>("task.test_01_0_earn"), 20);
    Collect(Slot1); // opens the next task at the stall's level
    ASSERT_EQ(Actions().UpgradeBuildingAction->Execute({Quarter, Slot(1), 4, IdleNumber(80)}), "");
    // Order matters in this comparison: the task from the server comes before the upgrade, which
    // reaches its goal only with the four levels.
    EXPECT_EQ(announced(),
              (std::vector<std::string>{"task.test_01_0_have", "task.test_01_0_earn", "task.test_01_0_upgrade"}));
}

TEST_F(Quests, ADynamicTargetPrefersAutomatedBuildingsAndCapsOnlyWhatIsShown)
{
    StartEconomy();
    const auto* task = Definition<GetDynamicResourceTaskRelativeDefinition>("task.test_01_0_earn_more");
    // Builds a new progression on each call, so the target follows the buildings as they are at
    // that moment.
    const auto target = [&] { return CreateOpenTaskProgression(*Questline(), *task)->GetTargetValue().GetLong(); };
    // Without buildings there is nothing to derive a target from, and the result is 0 instead of
    // an error.
    EXPECT_EQ(target(), 0);

    SetIdleCurrency(110);
    Actions().PlaceBuildingAction->Execute({Quarter, Slot(1)});
    Actions().PlaceBuildingAction->Execute({Quarter, Slot(2)});
    EXPECT_EQ(target(), 30 * 50);
    // Set on the model directly, so no automation is paid for. From now on only this building
    // counts, and the target drops from 1500 to 60.
    Quarter->Buildings.at(0)->Production.Automated = true;
    EXPECT_EQ(target(), 30 * 2);
    const auto* ofNoQuarter = Definition<QuestlineDefinition>("questline.test_02_0");
    // A questline that belongs to no quarter has no buildings to look at, so its target stays
    // uncalculated.
    EXPECT_FALSE(CreateOpenTaskProgression(*ofNoQuarter, *task)->HasCalculatedTargetValue());

    Unlock();
    // Clears the slot's first task so that the dynamic one becomes active.
    Collect(Slot2);
    Earn(Quarter, 75);
    EXPECT_EQ(Active(Slot2)->Progress, IdleNumber(75));
    // The real count of 75 is kept; only the value for display stops at the target of 60.
    EXPECT_EQ(Active(Slot2)->GetCappedProgression(), IdleNumber(60));
}

TEST_F(Quests, OnlyALoneManagerUnlockSkipsTheUnboxing)
{
    StartEconomy();
    const auto one = [&](const char* id) { return ResourceVO::Of(*Definition<ResourceDefinition>(id), 1); };
    const ResourceVO unlock = one("resource.manager_test_01");

    EXPECT_TRUE(Data().IsManagerUnlockOnlyReward({.Resources = {unlock}}));
    EXPECT_FALSE(Data().IsManagerUnlockOnlyReward({.Resources = {one("resource.card_test_01")}}));
    // Even the same manager twice is no longer a lone unlock, and neither is one with idle
    // currency beside it.
    EXPECT_FALSE(Data().IsManagerUnlockOnlyReward({.Resources = {unlock, unlock}}));
    EXPECT_FALSE(Data().IsManagerUnlockOnlyReward({.Resources = {unlock}, .IdleResources = {Quarter->IdleResource}}));
    // A resource without a definition has to be answered with false; the null pointer must not be
    // followed.
    EXPECT_FALSE(Data().IsManagerUnlockOnlyReward({.Resources = {{"resource.unknown", nullptr, 1}}}));
}

TEST_F(Quests, WhatIsMissingIsReportedAndSendsNothing)
{
    StartEconomy();
    const auto* task = Definition<HaveBuildingTaskAbsoluteDefinition>("task.test_01_0_have");
    // Nothing has been unlocked, so there is no progression to collect and no questline to
    // complete. Both must fail before anything is sent, which the empty request list confirms.
    EXPECT_ANY_THROW(Actions().CompleteQuestTaskAction->Execute({Questline(), task}));
    EXPECT_ANY_THROW(Actions().CompleteQuestlineAction->Execute({Questline()}));
    EXPECT_TRUE(Gateway().Requests.empty());

    // A container of its own with no handlers bound. The resolver then returns null and logs the
    // task's id and type, and does not throw.
    Engine::Container withoutHandlers;
    EXPECT_EQ(withoutHandlers.Create<QuestTaskHandlerResolver>()->GetMatchingHandler(*task), nullptr);
    EXPECT_TRUE(
        TakeError("No task handler for task 'task.test_01_0_have' of type 'HaveBuildingTaskAbsoluteDefinition'"));
}

} // namespace

} // namespace Zavrinto::Game
