/*
 * Drives the quest panel with taps and checks when a finished task counts as done, when requests
 * reach the gateway and when the quarter can be completed. The fixture registers bare popups,
 * starts the views, unlocks the questline and opens the panel, so a test begins with the panel on
 * screen. Tests write progress straight into the model and then collect through the buttons a
 * player would use. A boxed reward counts only after the unboxing popup has closed, so the tests
 * close that popup themselves.
 */
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/features/chest/RewardUnboxingPresenterUiData.h"
#include "game/features/quests/CompleteQuestTaskAction.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/quests/IQuestlineModel.h"
#include "game/features/quests/IQuestlineService.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiTemplatesCatalogue.h"
#include "game/ui/registry/UiViews.h"
#include "schema/gamedesign-enums.pb.h"
#include "tests/content/support/ViewTest.h"
#include "zavcore/ui/UiPresenter.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

class QuestViewsTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // A presenter with no content stands in for both popups, so tests open and close them by
        // key and have no reveal to play through.
        const auto blank = [](SceneObject& root) { root.AddComponent<Core::UiPresenter>(); };
        UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::RewardUnboxingPopup, blank);
        UiTemplatesCatalogue::Register(&UiTemplatesCatalogue::QuarterCompletedPopup, blank);
        StartViews();
        Get<IQuestlineService>().UnlockQuestline(*Quarter);
        Open(UiViews::QuestsPanel, UiLayers::CityPanels);
    }

    const QuestlineDefinition* Questline() { return Quarter->PrestigeDefinition().QuestlineDefinition; }
    int Done() { return DPL::QuestlineDataProvider().GetAmountCompletedQuests(*Quarter); }

    void FinishOpenTasks()
    {
        // Works on the tasks active at this moment only. A task that takes over a slot later needs
        // another call.
        for (const auto& [slot, task] : DPL::QuestlineDataProvider().GetActiveQuests(Questline())) {
            task->Progress = task->GetTargetValue();
            Get<IQuestlineModel>().UpdateQuestTaskProgression(task);
        }
    }

    /// Collects the last row that is shown.
    void CollectOne()
    {
        FinishOpenTasks();
        Tap("Collectable");
        Tap("CollectButton");
        // For a boxed reward, closing the popup is the step that counts the task. Without it the
        // progress text would not move on.
        Ui().CloseUi(UiViews::RewardUnboxingPopup, UiLayers::PortraitPopups);
    }
};

TEST_F(QuestViewsTest, ATaskIsCompletedOnlyOnceItsRewardHasBeenUnboxed)
{
    Tap("Quest1");
    EXPECT_FALSE(IsShown("CollectButton"));
    PressBack();

    // Looks at a finished task, leaves it uncollected and lets an unrelated unboxing popup come
    // and go. Viewing alone must not tie the task to the next popup that closes.
    FinishOpenTasks();
    Tap("Quest1");
    PressBack();
    Open(UiViews::RewardUnboxingPopup, UiLayers::PortraitPopups);
    Ui().CloseUi(UiViews::RewardUnboxingPopup, UiLayers::PortraitPopups);
    EXPECT_EQ(Done(), 0) << "The player only looked, and the reward was another's";

    Tap("Quest1");
    Snapshot("quest_collect");
    Tap("CollectButton");
    EXPECT_EQ(Done(), 0);
    EXPECT_TRUE(Gateway().Requests.empty());

    Ui().CloseUi(UiViews::RewardUnboxingPopup, UiLayers::PortraitPopups);
    EXPECT_EQ(Done(), 1);
    EXPECT_EQ(Gateway().Requests.size(), 1);
}

TEST_F(QuestViewsTest, AManagerWonFromATaskIsClaimedWithTheTapThatPaysIt)
{
    // The first quest's second task hands over a manager without a box.
    const TaskProgressionPtr first = DPL::QuestlineDataProvider().GetActiveQuests(Questline()).at(QuestSlotEnum::Slot1);
    // Completing the first task through the action moves the slot on to its second one, so
    // FinishOpenTasks has to come after this line.
    Actions().CompleteQuestTaskAction->Execute({Questline(), first->TaskDefinition});
    FinishOpenTasks();
    // The setup may have sent requests already, so the checks below compare with this count and
    // not with zero.
    const std::size_t claimed = Gateway().Requests.size();
    Tap("Quest1");

    // Taps without settling, to catch the moment when the popup is still closing but the manager
    // has been paid. Settle then shows that the end of the animation sends no second request.
    Hand().Tap(Find("CollectButton"));
    ASSERT_TRUE(IsShown("QuestDetailsPopup")) << "still closing";
    EXPECT_EQ(Amount("resource.manager_test_01"), 1);
    EXPECT_EQ(Gateway().Requests.size(), claimed + 1);
    Settle();
    EXPECT_EQ(Gateway().Requests.size(), claimed + 1) << "claimed once";
    EXPECT_FALSE(IsShown("QuestDetailsPopup"));
}

TEST_F(QuestViewsTest, EnoughTasksOfferToCompleteTheQuarter)
{
    const int required = Quarter->PrestigeDefinition().GetRequiredQuestsAmountForCompletion();
    for (int done = 0; done < required; ++done) {
        EXPECT_EQ(TextOf("QuarterProgress"), fmt::format("{} / {}", done, required));
        EXPECT_FALSE(IsShown("CompleteQuarterButton"));
        CollectOne();
    }
    EXPECT_TRUE(TakeError("no resources in change set")) << "The sample's last task has no reward";
    Snapshot("quest_complete");

    Tap("CompleteQuarterButton");
    EXPECT_TRUE(DPL::QuestlineDataProvider().IsQuestlineCompleted(Questline()));
    EXPECT_TRUE(IsShown("QuarterCompletedPopup"));
    EXPECT_FALSE(IsShown("QuarterHeader"));
}

} // namespace
} // namespace Testing
